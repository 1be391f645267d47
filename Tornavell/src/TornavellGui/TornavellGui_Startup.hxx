#ifndef _TornavellGui_Startup_HeaderFile
#define _TornavellGui_Startup_HeaderFile

#include <Base_Macro.hxx>

#include <QStringList>

#include <memory>

namespace velto {

class TornavellGui_Application;
class TornavellGui_OstreamToLoggerRedirector;

//! The desktop program's start-up around the Qt event loop, shared by the
//! entry and the program's tests: logging, the kernel's environment, the
//! QML types, the command line, and the application object.
class VELTO_EXPORT TornavellGui_Startup
{
public:
    //! Logs where the Qt libraries are; before the Qt application exists.
    static void LogQtInstallation();

    //! Once the Qt application exists: standard output and error into the
    //! log (theRedirectStreams), Qt's messages into the log, the kernel's
    //! environment, the QML types, the screen density and the files named
    //! on the command line, the controls style.
    explicit TornavellGui_Startup (bool theRedirectStreams = true);
    //! The stream redirections end here.
    ~TornavellGui_Startup();

    TornavellGui_Startup (const TornavellGui_Startup&)            = delete;
    TornavellGui_Startup& operator= (const TornavellGui_Startup&) = delete;

    //! The QML types of the module "TornavellGui" (once per process).
    static void RegisterQmlTypes();

    //! The density and files of a command line (the program path first):
    //! "-dpi" takes the next argument as the density; other arguments that
    //! are not empty and do not begin with "-" are files; other options are
    //! logged and ignored.
    static void ParseArguments (const QStringList& theArguments, int& theDpi, QStringList& theFiles);

    int                Dpi() const { return myDpi; }
    const QStringList& Files() const { return myFiles; }

    //! The application object constructed and initialised, showing the
    //! start page without files and importing them once ready otherwise;
    //! null when it could not be initialised.
    std::unique_ptr<TornavellGui_Application> CreateApplication();

private:
    std::unique_ptr<TornavellGui_OstreamToLoggerRedirector> myOut;
    std::unique_ptr<TornavellGui_OstreamToLoggerRedirector> myErr;
    int                                                     myDpi;
    QStringList                                             myFiles;
};

} // namespace velto

//! The desktop program's entry, called by the launcher with the process's
//! arguments: files to open and "-dpi" with a density. The result is the
//! exit status: the event loop's, or 1 when the application could not start.
extern "C" VELTO_EXPORT int TornavellGui_Application_Main (int theArgc, char** theArgv);

#endif
