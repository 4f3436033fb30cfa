#include "controls/StripFrames.h"

PixelRect StripFrame(int stripWidth, int stripHeight, ButtonImage image)
{
    const int width = stripWidth > 0 ? stripWidth / kStripFrames : 0;
    const int height = stripHeight > 0 ? stripHeight : 0;
    return {static_cast<int>(image) * width, 0, width, height};
}
