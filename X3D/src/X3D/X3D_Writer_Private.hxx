#ifndef _X3D_Writer_Private_HeaderFile
#define _X3D_Writer_Private_HeaderFile

#include <Base_Writer_Private.hxx>
#include <X3D_WriterParameters.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class X3DBase_Document;
class X3DXml_WMapper;

//! The X3D writer's side of the common writer: the model becomes an X3D
//! scene graph of polygonal shapes, that an X3D XML document in memory, and
//! WriteFile writes the document of the last transfer.
class VELTO_EXPORT X3D_Writer_Private : public Base_Writer_Private
{
public:
    X3D_Writer_Private();
    ~X3D_Writer_Private() override;

    //! False when the model gives no scene graph.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! False for a null document.
    bool Transfer (const opencascade::handle<X3DBase_Document>& theDocument);

    //! False before a successful transfer, when the file cannot be opened,
    //! and when writing it fails.
    bool WriteFile (const Base_UTF16String& thePath) override;
    using Base_Writer_Private::WriteFile;

    const X3D_WriterParameters& Parameters() const { return myParameters; }
    X3D_WriterParameters&       Parameters() { return myParameters; }

    const opencascade::handle<X3DXml_WMapper>& Mapper() const { return myMapper; }

private:
    X3D_WriterParameters                myParameters;
    opencascade::handle<X3DXml_WMapper> myMapper;
};

} // namespace internal
} // namespace velto

#endif
