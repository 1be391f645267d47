#ifndef _TornavellGui_UpdateCheckerThread_HeaderFile
#define _TornavellGui_UpdateCheckerThread_HeaderFile

#include <Base_Macro.hxx>

#include <QThread>

namespace velto {

class TornavellGui_UpdateChecker;

//! The thread of the update check: its own network access and event loop,
//! a check 10 seconds after the start and then every 600 seconds.
class VELTO_EXPORT TornavellGui_UpdateCheckerThread : public QThread
{
    Q_OBJECT

public:
    explicit TornavellGui_UpdateCheckerThread (QObject* theApplication);
    ~TornavellGui_UpdateCheckerThread() override;

protected:
    void run() override;

private:
    TornavellGui_UpdateChecker* myChecker;
};

} // namespace velto

#endif
