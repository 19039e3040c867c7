#include "game/data/DataCell.h"

#include "game/data/NumberText.h"

DataCell::DataCell(std::string text) : m_sText(std::move(text)) {
    if (std::optional<int> value = NumberText::ParseInt(m_sText)) {
        m_iValue = *value;
        isInt = true;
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
