/*
 * Defines the object behind a pixmap handle: format, dimensions and one contiguous byte buffer,
 * all starting out empty.
 */
#ifndef _ModelData_PixMapImpl_HeaderFile
#define _ModelData_PixMapImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PixelFormat.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PixMapImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<unsigned char, Base_Allocator<unsigned char> > DataType;

    ModelData_PixMapImpl() : myFormat (ModelData_PixelFormat::Undefined), myWidth (0), myHeight (0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! Bytes per pixel of a format (0 outside 1..5).
    static size_t PixelSize (ModelData_PixelFormat theFormat);

    size_t PixelSize() const { return PixelSize (myFormat); }
    // Offset from one row to the next in myData, as rows are unpadded: 5 GrayAlpha pixels give 5 *
    // 2 = 10 bytes.
    size_t RowSize() const { return static_cast<size_t> (myWidth) * PixelSize(); }

public:
    ModelData_PixelFormat myFormat;
    uint64_t              myWidth;
    uint64_t              myHeight;
    // The buffer's length is not tied to the fields above: after a payload is read it holds bytes
    // while format and dimensions are still at their defaults.
    DataType              myData;
};

} // namespace internal
} // namespace velto

#endif
