#ifndef _X3D_Reader_Private_HeaderFile
#define _X3D_Reader_Private_HeaderFile

#include <Base_Reader_Private.hxx>
#include <X3D_ReaderParameters.hxx>

#include <LDOM_Document.hxx>
#include <Standard_Handle.hxx>

#include <string>

namespace velto {
namespace internal {

class X3DBase_Document;

//! The X3D reader's side of the common reader: parses the XML text and
//! keeps the document until Transfer builds the X3D nodes from it.
class VELTO_EXPORT X3D_Reader_Private : public Base_Reader_Private
{
public:
    X3D_Reader_Private();
    ~X3D_Reader_Private() override;

    //! False for text the kernel's XML parser must not see (markup left
    //! open, a NUL byte, elements nested deeper than the X3D mapping reads),
    //! text that is not well-formed XML, and a root element other than
    //! "X3D"; nothing is kept then.
    bool ReadFile (std::istream& theStream) override;
    //! As the stream form; texture URLs are then resolved inside the
    //! file's folder (inside the working directory for a stream).
    bool ReadFile (const Base_UTF16String& thePath) override;
    using Base_Reader_Private::ReadFile;

    //! Adds the read scene as a new root of the model.
    bool Transfer (ModelData_Model& theModel) override;

    //! The X3D document of the read file.
    bool Transfer (opencascade::handle<X3DBase_Document>& theDocument);

    //! Drops the parsed document.
    void Clear();

    const X3D_ReaderParameters& Parameters() const { return myParameters; }
    X3D_ReaderParameters&       Parameters() { return myParameters; }

private:
    X3D_ReaderParameters myParameters;
    LDOM_Document        myDocument;
    bool                 myHasDocument;
    std::string          myFolder;
};

} // namespace internal
} // namespace velto

#endif
