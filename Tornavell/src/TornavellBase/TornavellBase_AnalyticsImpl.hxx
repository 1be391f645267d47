#ifndef _TornavellBase_AnalyticsImpl_HeaderFile
#define _TornavellBase_AnalyticsImpl_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

//! The state every analytics service keeps: the screen name and whether it
//! runs. Hits may be made on any thread while the GUI thread names screens
//! and starts or stops the service: the flag is atomic, and the name and the
//! fields a service adds are read and written under the mutex.
class VELTO_EXPORT TornavellBase_AnalyticsImpl : public QObject
{
    Q_OBJECT

public:
    TornavellBase_AnalyticsImpl();
    ~TornavellBase_AnalyticsImpl() override;

    QString ScreenName() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myScreenName;
    }
    void SetScreenName (const QString& theName)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myScreenName = theName;
    }

    mutable std::mutex myMutex;
    QString            myScreenName;
    std::atomic<bool>  myIsRunning;
};

} // namespace internal
} // namespace velto

#endif
