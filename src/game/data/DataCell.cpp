#include "game/data/DataCell.h"

#include "game/data/NumberText.h"

DataCell::DataCell(std::string text) : m_sText(std::move(text)) {
    if (std::optional<int> value = NumberText::ParseInt(m_sText)) {
        // An integer text reads as the same integer in double, and rounding it to float
        // once gives what reading the text as a float gives.
        m_iValue = *value;
        m_fValue = static_cast<float>(*value);
        m_dValue = *value;
        isInt = isFloat = isDouble = true;
        return;
    }
    if (std::optional<float> value = NumberText::ParseFloat(m_sText)) {
        m_fValue = *value;
        isFloat = true;
    }
    if (std::optional<double> value = NumberText::ParseDouble(m_sText)) {
        m_dValue = *value;
        isDouble = true;
    }
}
