#include "gui/pages/overview/CSigDataStorage.h"

void CSigDataStorage::Append(int list, Record record)
{
    List(list).push_back(std::move(record));
}

void CSigDataStorage::Clear()
{
    for (std::vector<Record>& records : m_lists)
        std::vector<Record>().swap(records);
}
