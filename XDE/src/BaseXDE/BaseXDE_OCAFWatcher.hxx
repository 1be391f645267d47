#ifndef _BaseXDE_OCAFWatcher_HeaderFile
#define _BaseXDE_OCAFWatcher_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The temporary directory: the first of TMPDIR, TMP, TEMP and TEMPDIR that
//! is set (even to an empty text), else "/tmp".
VELTO_EXPORT std::string TempDirPath();

//! Prepares the kernel's document framework for the documents the holders
//! create, once per process. The kernel's XDE application makes its own
//! file-system metadata driver, so no plug-in resource file and no
//! environment entry are needed: the watcher only makes sure that the
//! application knows the "XmlXCAF" storage format, so that clients can
//! save the documents the holders create.
class VELTO_EXPORT OCAFWatcher
{
public:
    //! The process's watcher.
    static OCAFWatcher& Instance();

    //! Registers the "XmlXCAF" format with the kernel's XDE application when
    //! it does not read it yet. Thread-safe; the work is done once.
    void Init();

    bool IsInitialized() const;

private:
    OCAFWatcher();
};

} // namespace internal
} // namespace velto

#endif
