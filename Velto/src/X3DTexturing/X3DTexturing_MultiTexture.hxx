#ifndef _X3DTexturing_MultiTexture_HeaderFile
#define _X3DTexturing_MultiTexture_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DTexturing_MFTexture.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

namespace velto {
namespace internal {

//! The X3D MultiTexture node: a stack of textures. Entry i of the mode and
//! source lists belongs to texture i.
class VELTO_EXPORT X3DTexturing_MultiTexture : public X3DTexturing_X3DTextureNode
{
public:
    enum BlendMode
    {
        BlendMode_Modulate = 0, //!< "MODULATE"
        BlendMode_Replace  = 1  //!< "REPLACE": the texture lies over what is below
    };

    enum SourceType
    {
        SourceType_Default = 0 //!< "" (the previous stage)
    };

    X3DTexturing_MultiTexture() {}

    const opencascade::handle<X3DBase_MFInt32>& Mode() const { return myMode; }
    const opencascade::handle<X3DBase_MFInt32>& Source() const { return mySource; }
    const opencascade::handle<X3DTexturing_MFTexture>& Texture() const { return myTexture; }

    void SetMode (const opencascade::handle<X3DBase_MFInt32>& theList)   { myMode = theList; }
    void SetSource (const opencascade::handle<X3DBase_MFInt32>& theList) { mySource = theList; }
    void SetTexture (const opencascade::handle<X3DTexturing_MFTexture>& theList) { myTexture = theList; }

    //! Appends one entry to each of the three lists, so that they stay parallel.
    void AddTexture (BlendMode theMode, SourceType theSource,
                     const opencascade::handle<X3DTexturing_X3DTexture2DNode>& theTexture);

    //! Walks the textures; the node's metadata is not walked.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_MultiTexture, X3DTexturing_X3DTextureNode)

private:
    opencascade::handle<X3DBase_MFInt32>        myMode;
    opencascade::handle<X3DBase_MFInt32>        mySource;
    opencascade::handle<X3DTexturing_MFTexture> myTexture;
};

} // namespace internal
} // namespace velto

#endif
