#ifndef _X3DTexturing_TextureProperties_HeaderFile
#define _X3DTexturing_TextureProperties_HeaderFile

#include <X3DCore_X3DNode.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The X3D TextureProperties node: how a texture is sampled.
class VELTO_EXPORT X3DTexturing_TextureProperties : public X3DCore_X3DNode
{
public:
    //! Mode codes of the boundary and filter fields (the X3D texts in comments).
    enum Mode : uint8_t
    {
        Mode_CLAMP                        = 0,  //!< "CLAMP"
        Mode_CLAMP_TO_EDGE                = 1,  //!< "CLAMP_TO_EDGE"
        Mode_CLAMP_TO_BOUNDARY            = 2,  //!< "CLAMP_TO_BOUNDARY"
        Mode_MIRRORED_REPEAT              = 3,  //!< "MIRRORED_REPEAT"
        Mode_REPEAT                       = 4,  //!< "REPEAT"
        Mode_AVG_PIXEL                    = 5,  //!< "AVG_PIXEL"
        Mode_DEFAULT                      = 6,  //!< "DEFAULT"
        Mode_FASTEST                      = 7,  //!< "FASTEST"
        Mode_NEAREST                      = 8,  //!< "NEAREST"
        Mode_NICEST                       = 9,  //!< "NICEST"
        Mode_AVG_PIXEL_AVG_MIPMAP         = 10, //!< "AVG_PIXEL_AVG_MIPMAP"
        Mode_AVG_PIXEL_NEAREST_MIPMAP     = 11, //!< "AVG_PIXEL_NEAREST_MIPMAP"
        Mode_NEAREST_PIXEL                = 12, //!< "NEAREST_PIXEL"
        Mode_NEAREST_PIXEL_AVG_MIPMAP     = 13, //!< "NEAREST_PIXEL_AVG_MIPMAP"
        Mode_NEAREST_PIXEL_NEAREST_MIPMAP = 14, //!< "NEAREST_PIXEL_NEAREST_MIPMAP"
        Mode_None                         = 15  //!< empty text
    };

    X3DTexturing_TextureProperties() {}

    //! The X3D text of a mode code (empty for codes above 14).
    static const char* ModeText (uint8_t theMode);

    uint8_t BoundaryModeS() const      { return myBoundaryModeS; }
    uint8_t BoundaryModeT() const      { return myBoundaryModeT; }
    uint8_t BoundaryModeR() const      { return myBoundaryModeR; }
    uint8_t MagnificationFilter() const { return myMagnificationFilter; }
    uint8_t MinificationFilter() const  { return myMinificationFilter; }
    bool    GenerateMipMaps() const     { return myGenerateMipMaps; }
    float   AnisotropicDegree() const   { return myAnisotropicDegree; }

    void SetBoundaryModeS (uint8_t theMode)       { myBoundaryModeS = theMode; }
    void SetBoundaryModeT (uint8_t theMode)       { myBoundaryModeT = theMode; }
    void SetBoundaryModeR (uint8_t theMode)       { myBoundaryModeR = theMode; }
    void SetMagnificationFilter (uint8_t theMode) { myMagnificationFilter = theMode; }
    void SetMinificationFilter (uint8_t theMode)  { myMinificationFilter = theMode; }
    void SetGenerateMipMaps (bool theValue)        { myGenerateMipMaps = theValue; }
    void SetAnisotropicDegree (float theValue)     { myAnisotropicDegree = theValue; }

    //! Calls the visitor only: the node's metadata is not walked.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_TextureProperties, X3DCore_X3DNode)

private:
    uint8_t myBoundaryModeS       = Mode_REPEAT;
    uint8_t myBoundaryModeT       = Mode_REPEAT;
    uint8_t myBoundaryModeR       = Mode_REPEAT;
    uint8_t myMagnificationFilter = Mode_FASTEST;
    uint8_t myMinificationFilter  = Mode_FASTEST;
    bool    myGenerateMipMaps     = false;
    float   myAnisotropicDegree   = 1.f;
};

} // namespace internal
} // namespace velto

#endif
