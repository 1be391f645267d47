#ifndef _VeltoTest_QuickFrames_HeaderFile
#define _VeltoTest_QuickFrames_HeaderFile

// Qt Quick emits frameSwapped on its render thread. A QSignalSpy made and
// dropped around each frame is not thread-safe against that: the render
// thread appended to a spy the test thread was destroying (a crash now and
// then under load). One counter, kept by the connection itself for as long
// as the window lives, has no such window of time.

#include <QObject>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace VeltoTest {

//! Counts the frames a Qt Quick window swaps from the moment it is made.
class QuickFrames
{
public:
    explicit QuickFrames (QQuickWindow* theWindow)
        : myCount (std::make_shared<std::atomic<int>> (0))
    {
        std::shared_ptr<std::atomic<int>> aCount = myCount;
        QObject::connect (theWindow, &QQuickWindow::frameSwapped, theWindow, [aCount]() { ++*aCount; }, Qt::DirectConnection);
    }

    int Count() const { return myCount->load(); }

private:
    std::shared_ptr<std::atomic<int>> myCount;
};

} // namespace VeltoTest

#endif
