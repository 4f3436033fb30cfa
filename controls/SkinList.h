// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/OwnedControl.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One kind of skinned control, in creation order. The list is the one owner
// of its controls: Emplace creates them, RemoveAll and the list's end
// destroy them. A control that Qt destroys first drops out of the list.
template<class Control>
class CSkinList {
public:
    CSkinList() = default;
    ~CSkinList() { RemoveAll(); }
    CSkinList(const CSkinList&) = delete;
    CSkinList& operator=(const CSkinList&) = delete;

    // Creates a `Kind` (a Control, or a kind derived from it) from `args`,
    // its Qt parent first, and appends it.
    template<class Kind = Control, class... Args>
    Kind* Emplace(Args&&... args)
    {
        auto control = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind* raw = control.get();
        auto& owner = m_items.emplace_back(std::make_unique<COwnedControl<Control>>());
        owner->Reset(std::move(control), raw, [this] { ForgetLost(); });
        return raw;
    }

    void RemoveAll()
    {
        // Deleting one control may delete another that is its Qt child; the
        // list is empty before any goes, so that one finds nothing to forget.
        auto items = std::move(m_items);
        m_items.clear();
        items.clear();
    }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // The control at `position`; null outside the list.
    Control* GetAt(int position) const
    {
        if (position < 0 || position >= GetSize())
            return nullptr;
        return m_items[static_cast<std::size_t>(position)]->Get();
    }

    // The control that reports `index`. That is the control at position
    // `index` in a well-numbered skin; in a skin numbered with gaps the
    // position and the index part, and the index decides, so a report
    // never names another control than the one that sent it.
    Control* FindByIndex(int index) const
    {
        if (Control* atPosition = GetAt(index); atPosition && atPosition->m_nIndex == index)
            return atPosition;
        for (const auto& item : m_items) {
            if ((*item)->m_nIndex == index)
                return item->Get();
        }
        return nullptr;
    }

    // The first control named `name` (exact, case-sensitive); null if none.
    Control* Find(std::string_view name) const
    {
        for (const auto& item : m_items) {
            if ((*item)->m_strName == name)
                return item->Get();
        }
        return nullptr;
    }

    // Iterates the controls themselves, in creation order.
    class Iterator {
    public:
        using Base = typename std::vector<std::unique_ptr<COwnedControl<Control>>>::const_iterator;
        explicit Iterator(Base base)
            : m_base(base)
        {
        }
        Control* operator*() const { return (*m_base)->Get(); }
        Iterator& operator++()
        {
            ++m_base;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Base m_base;
    };
    Iterator begin() const { return Iterator(m_items.begin()); }
    Iterator end() const { return Iterator(m_items.end()); }

private:
    void ForgetLost()
    {
        std::erase_if(m_items, [](const auto& item) { return !*item; });
    }

    std::vector<std::unique_ptr<COwnedControl<Control>>> m_items;
};
