/*
 * Puts a one-shot event filter on the window, parented to it so it goes with the window, that
 * remembers the outer size at construction; when the visible window is shown, moved or resized
 * with a different outer size, the filter detaches, calls the centring function once and deletes
 * itself.
 */
#include "forms/centeragain.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

class CenterAgainWhenFramed : public QObject
{
public:
    CenterAgainWhenFramed(QWidget &window, std::function<void()> centre)
        : QObject(&window), m_window(window), m_centre(std::move(centre)),
          m_centredOuterSize(window.frameGeometry().size())
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        // Checking visibility as well as the event type keeps events sent before mapping from
        // setting off the centring.
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && m_window.isVisible()
            && m_window.frameGeometry().size() != m_centredOuterSize) {
            m_window.removeEventFilter(this);
            m_centre();
            deleteLater();
        }
        // Returning false leaves every event to the window's own handling.
        return false;
    }

private:
    QWidget &m_window;
    std::function<void()> m_centre;
    QSize m_centredOuterSize;
};

} // namespace

void centerAgainWhenFramed(QWidget &window, std::function<void()> centre)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new CenterAgainWhenFramed(window, std::move(centre));
}
