#pragma once
// The progress indicator of the clone dialogs, drawn into an owner-drawn button in the colours of
// its palette: a frame in the window's text colour, a bar in the selection colour growing from
// the left inside a field, and the percentage centred, in the bar's colour on the field and in
// the selection's text colour on the bar. It repaints only when the percent or the bar's width
// changes.

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace zelmora::platform {

class ProgressIndicator {
public:
    // Binds the indicator to the button and starts it at 0 of `range`. The frame and the bar
    // are measured from the button's size now.
    void InitProgress(QWidget* button, std::int32_t range);
    // Sets the amount done; repaints the button when what it shows changes.
    void SetProgress(std::int32_t position);
    // Paints the indicator with the painter of the button's paint event.
    void DrawProgress(QPainter& painter) const;
    // Lets go of the button; the indicator then draws only its frame and repaints nothing.
    void ReleaseProgress();

    int percent() const { return percent_; }
    int fillWidth() const { return fillWidth_; }
    int maximumFillWidth() const { return maximumFillWidth_; }
    std::int32_t position() const { return position_; }

private:
    bool hasInterior() const { return surface_ && innerWidth_ > 0 && innerHeight_ > 0; }

    QPointer<QWidget> button_;
    std::int32_t range_ = 0;
    std::int32_t position_ = 0;
    int percent_ = 0;
    int fillWidth_ = 0;
    int maximumFillWidth_ = 0;
    int width_ = 0, height_ = 0;           // the button's client size at InitProgress
    int innerWidth_ = 0, innerHeight_ = 0; // inside the frame
    bool surface_ = false;                 // whether the interior is drawn at all
};

} // namespace zelmora::platform
