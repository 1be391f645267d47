#ifndef _Base_ReadFiles_HeaderFile
#define _Base_ReadFiles_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The files the process opened to read, or that a model it read names
//! (its inputs and the files they lead to: the parts of an assembly, a
//! material library, a texture), by device and inode: a file the process
//! writes on its own (the log of "VELTO_LOG_FILE") never takes the place of
//! one, whatever its name (a link, a hard link, "./").
class VELTO_EXPORT Base_ReadFiles
{
public:
    //! Notes the regular file thePath (a file-system path, UTF-8 bytes)
    //! leads to; nothing for a path that leads to none.
    static void Note (const std::string& thePath);

    //! The name by which the file thePath leads to was noted; empty when
    //! it leads to no file noted.
    static std::string Find (const std::string& thePath);
};

} // namespace internal
} // namespace velto

#endif
