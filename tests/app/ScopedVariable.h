// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <optional>

// An environment variable set for as long as the object lives.
class ScopedVariable {
public:
    // Keeps the earlier bytes, or none if the variable was unset. The value goes through the
    // file-name encoding, so a path reads back as the same path.
    ScopedVariable(const char* name, const QString& value)
        : m_name(name)
        , m_previous(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        qputenv(name, QFile::encodeName(value));
    }
    // An unset variable is unset again, not left empty.
    ~ScopedVariable()
    {
        if (m_previous)
            qputenv(m_name, *m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must stay valid until the destructor runs.
    const char* m_name;
    std::optional<QByteArray> m_previous;
};
