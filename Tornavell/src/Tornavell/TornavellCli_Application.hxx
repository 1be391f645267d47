#ifndef _TornavellCli_Application_HeaderFile
#define _TornavellCli_Application_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

class TornavellLib_Application;

//! The command-line converter's application object: holds the framework's
//! application object for the life of the process.
class VELTO_EXPORT TornavellCli_Application
{
public:
    //! Created on the first call, which creates the framework application
    //! (settings read, plug-in cache filled) unless it exists.
    static const std::shared_ptr<TornavellCli_Application>& Instance();

    TornavellCli_Application();
    ~TornavellCli_Application();

    const std::shared_ptr<TornavellLib_Application>& Application() const { return myApplication; }

private:
    std::shared_ptr<TornavellLib_Application> myApplication;
};

} // namespace velto

//! The converter's entry, called by the launcher with the process's
//! arguments: "-s" settings files (read first, wherever they stand), then
//! "-i" imports and "-e" exports strictly from left to right into one model.
//! Exit status 0 done, 1 a failure, 2 an unexpected exception, 3 done with
//! content lost on the way (a step logged an ERROR), 100 an unsupported
//! version, 101 a file of the wrong format. Progress goes to standard
//! output, errors and warnings to standard error.
extern "C" VELTO_EXPORT int TornavellCli_Application_Main (int theArgc, char** theArgv);

#endif
