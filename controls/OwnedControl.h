// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

// The one owner of a skinned control, or of any object that lives as a Qt
// widget. The owner deletes the object when it is reset or goes; the
// object's Qt parent is never meant to. Should Qt destroy the object first
// all the same (a parent that dies before the owner, a control handed to
// another parent that dies, deleteLater), the owner lets go of it and calls
// `onLost`, so that the object is freed exactly once.
template<class T>
class COwnedControl {
public:
    COwnedControl() = default;
    ~COwnedControl() { Reset(); }
    COwnedControl(const COwnedControl&) = delete;
    COwnedControl& operator=(const COwnedControl&) = delete;

    // Takes `object`, deleting the one held before. `lifetime` is the
    // QObject whose destruction means that `object` is gone: the object
    // itself for a control.
    void Reset(std::unique_ptr<T> object = {}, QObject* lifetime = nullptr, std::function<void()> onLost = {})
    {
        // Unwatched first: the object's own deletion is no loss.
        QObject::disconnect(m_watch);
        m_object = std::move(object);
        m_onLost = std::move(onLost);
        if (m_object && lifetime)
            m_watch = QObject::connect(lifetime, &QObject::destroyed, [this] { Lost(); });
    }

    T* Get() const { return m_object.get(); }
    T* operator->() const { return m_object.get(); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void Lost()
    {
        // `onLost` may destroy this owner (a list forgets the entry), so
        // nothing of it is touched after the call.
        std::function<void()> onLost = std::move(m_onLost);
        static_cast<void>(m_object.release());
        if (onLost)
            onLost();
    }

    std::unique_ptr<T> m_object;
    QMetaObject::Connection m_watch;
    std::function<void()> m_onLost;
};
