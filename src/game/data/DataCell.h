#pragma once

#include <string>

// One cell of a data table: its text and the numbers that text reads as, parsed once when
// the table is loaded so that per-frame lookups never parse.
class DataCell {
public:
    DataCell() = default;
    explicit DataCell(std::string text);

    const std::string& Text() const { return m_sText; }
    operator const std::string&() const { return m_sText; }

    bool IsInt() const { return isInt; }
    bool IsFloat() const { return isFloat; }
    bool IsDouble() const { return isDouble; }
    // The number the text reads as, or 0 when it does not read as one.
    int ToInt() const { return m_iValue; }
    float ToFloat() const { return m_fValue; }
    double ToDouble() const { return m_dValue; }

private:
    std::string m_sText;
    int m_iValue = 0;
    float m_fValue = 0;
    double m_dValue = 0;
    bool isInt = false;
    bool isFloat = false;
    bool isDouble = false;
};
