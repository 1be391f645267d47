#ifndef _Tornavell_DocumentImpl_HeaderFile
#define _Tornavell_DocumentImpl_HeaderFile

#include <Base_Macro.hxx>

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <string>

namespace velto {

class TornavellCli_UIProxy;
class TornavellLib_Document;

//! The command-line document facade behind Document: one framework document
//! with a console proxy, and the representation mask of the importers run.
class VELTO_EXPORT DocumentImpl
{
public:
    //! The native plug-in's objects, used for the native suffixes that no
    //! registered pattern matches.
    static const QUuid& NativeImporterId();
    static const QUuid& NativeExporterId();

    //! The suffixes written by the native exporter through its id: no
    //! pattern of its own names them.
    static const QStringList& NativeExportSuffixes();

    DocumentImpl();
    ~DocumentImpl();

    DocumentImpl (const DocumentImpl&) = delete;
    DocumentImpl& operator= (const DocumentImpl&) = delete;

    bool Import (const QString& thePath);
    bool Export (const QString& thePath);

    const std::shared_ptr<TornavellLib_Document>& Document() const { return myDocument; }
    int RepresentationMask() const { return myRepresentationMask; }

    //! Why the last export failed when the facade itself found it (a write
    //! of bodies that all came out empty); empty otherwise.
    const std::string& Reason() const { return myReason; }

    //! What the last export that succeeded made besides its file, a line
    //! each: the folders it created for it, and what the exporter wrote
    //! beside it (see TornavellLib_Exporter::WrittenBeside); empty otherwise.
    const std::string& Note() const { return myNote; }

    //! The files whose bodies the last export read (see Document).
    const std::string& ReadOnTheWay() const { return myReadOnTheWay; }

private:
    std::shared_ptr<TornavellLib_Document> myDocument;
    TornavellCli_UIProxy*                  myProxy;
    int                                    myRepresentationMask;
    int                                    myNbImports = 0; //!< imports that succeeded
    std::string                            myReason;
    std::string                            myNote;
    std::string                            myReadOnTheWay;
};

} // namespace velto

#endif
