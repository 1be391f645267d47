#ifndef _Tornavell_Document_HeaderFile
#define _Tornavell_Document_HeaderFile

#include <Base_Macro.hxx>

#include <QString>

#include <string>

namespace velto {

class DocumentImpl;

//! Prepares a process for converting files by name: the kernel's
//! environment (theRoot is the installation root, null to find it beside
//! the program; then a Qt core application must exist) and the application
//! object, which reads the settings and fills the plug-in cache. Settings
//! files are only read.
VELTO_EXPORT void Init (const char* theRoot);

//! Converts files by name: every Import adds a file's contents to one model,
//! every Export writes that model. The format is chosen by the file name
//! through the plug-in cache; messages go to standard output. Readers' and
//! writers' failures reach the caller as the kit's exceptions.
class VELTO_EXPORT Document
{
public:
    Document();
    virtual ~Document();

    Document (const Document&) = delete;
    Document& operator= (const Document&) = delete;

    bool Import (const QString& thePath) const;
    bool Export (const QString& thePath) const;

    //! Why the last export failed when the converter found it itself rather
    //! than the writer; empty otherwise. Told before the writer's records.
    std::string Reason() const;

    //! What the last export that succeeded made besides its file (a folder
    //! it created for it, a JT folder of part files), a line each; empty
    //! otherwise.
    std::string Note() const;

    //! The files (their names, ", " between them) whose bodies the last
    //! export read as it wrote them: a reader's words about a body come
    //! with the export that first asks for it. Empty when it read none.
    std::string ReadOnTheWay() const;

private:
    DocumentImpl* myImpl;
};

} // namespace velto

#endif
