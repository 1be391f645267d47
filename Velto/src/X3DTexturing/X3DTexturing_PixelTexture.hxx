#ifndef _X3DTexturing_PixelTexture_HeaderFile
#define _X3DTexturing_PixelTexture_HeaderFile

#include <X3DTexturing_X3DTexture2DNode.hxx>

#include <Base_Allocator.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! The X3D PixelTexture node: an image in memory, rows of width times
//! components bytes one after the other.
class VELTO_EXPORT X3DTexturing_PixelTexture : public X3DTexturing_X3DTexture2DNode
{
public:
    typedef std::vector<unsigned char, Base_Allocator<unsigned char>> ByteArray;

    X3DTexturing_PixelTexture() {}

    int Width() const      { return myWidth; }
    int Height() const     { return myHeight; }
    int Components() const { return myComponents; }
    const std::shared_ptr<ByteArray>& Pixels() const { return myPixels; }

    void SetImage (int theWidth, int theHeight, int theComponents, const std::shared_ptr<ByteArray>& thePixels);

    //! True when the size is positive, the components are 1 to 4 and the
    //! pixel bytes cover width x height x components.
    bool IsValidImage() const;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_PixelTexture, X3DTexturing_X3DTexture2DNode)

private:
    int myWidth      = 0;
    int myHeight     = 0;
    int myComponents = 0;
    std::shared_ptr<ByteArray> myPixels;
};

} // namespace internal
} // namespace velto

#endif
