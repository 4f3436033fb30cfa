// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the view turns and mirrors the page it shows, as the user asked: a
// number of quarter turns clockwise after an optional mirroring left to
// right. It reads as the orientation of EXIF that a picture stored as the
// page is would carry to show as the view shows it (see Orientation.h).
class ViewTurn {
public:
    enum class Step { Right, Left, FlipHorizontal, FlipVertical };

    // One more step, made on what the view shows now.
    void Apply(Step step)
    {
        switch (step) {
        case Step::Right:
            m_quarters = (m_quarters + 1) % 4;
            break;
        case Step::Left:
            m_quarters = (m_quarters + 3) % 4;
            break;
        // A mirror after the turn is the mirror before it, turned back.
        case Step::FlipHorizontal:
            m_quarters = (4 - m_quarters) % 4;
            m_mirrored = !m_mirrored;
            break;
        case Step::FlipVertical: // a half turn after a mirror left to right
            m_quarters = (6 - m_quarters) % 4;
            m_mirrored = !m_mirrored;
            break;
        }
    }

    bool IsUpright() const { return m_quarters == 0 && !m_mirrored; }

    // EXIF's orientation 1 to 8 for the turn: 6 and 8 turn a quarter right
    // and left, 3 half round, 2 mirrors left to right, 4 top to bottom, 7
    // and 5 mirror left to right and then turn a quarter right and left.
    int Orientation() const
    {
        constexpr int kPlain[] = { 1, 6, 3, 8 };
        constexpr int kMirrored[] = { 2, 7, 4, 5 };
        return m_mirrored ? kMirrored[m_quarters] : kPlain[m_quarters];
    }

private:
    int m_quarters = 0;
    bool m_mirrored = false;
};
