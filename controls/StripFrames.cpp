#include "controls/StripFrames.h"

SkinRect StripFrame(int stripWidth, int stripHeight, ButtonImage image)
{
    const int width = stripWidth > 0 ? stripWidth / kStripFrames : 0;
    const int height = stripHeight > 0 ? stripHeight : 0;
    const int left = static_cast<int>(image) * width;
    return { left, 0, left + width, height };
}
