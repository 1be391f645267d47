/*
 * Holds the pixmap handle together with the type identity of its implementation object. The
 * constructor from raw data works out the byte count from width, height and format, then fills an
 * implementation that the accessors later read. A null handle is a valid value here: each accessor
 * tests for it before it touches the implementation. Equality goes by content, so two separately
 * built images can be equal.
 */
#include <ModelData_PixMap.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PixMapImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <limits>

namespace velto {

namespace internal {

int ModelData_PixMapImpl::GetTypeId()
{
    return ModelData_TypeIds::PixMap;
}

int ModelData_PixMapImpl::TypeId() const
{
    return GetTypeId();
}

// Wraps this existing object in a typed handle; no pixels are copied, so the handle and the
// caller's pointer refer to the same image.
ModelData_BaseObject ModelData_PixMapImpl::Construct()
{
    ModelData_PixMap aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

size_t ModelData_PixMapImpl::PixelSize (ModelData_PixelFormat theFormat)
{
    switch (theFormat) {
        case ModelData_PixelFormat::RGB:       return 3;
        case ModelData_PixelFormat::RGBA:      return 4;
        case ModelData_PixelFormat::Alpha:     return 1;
        case ModelData_PixelFormat::Gray:      return 1;
        case ModelData_PixelFormat::GrayAlpha: return 2;
        // Undefined and any number outside the enumeration land here. A pixel size of 0 makes the
        // raw data constructor store no bytes, though it still keeps the width and height it was
        // given.
        default:                               return 0;
    }
}

} // namespace internal

namespace {

// Requires a non-null handle; callers test IsNull() first, because the result is dereferenced
// directly.
const internal::ModelData_PixMapImpl* PixMap_Impl (const ModelData_PixMap& thePixMap)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PixMapImpl> (thePixMap);
}

} // namespace

ModelData_PixMap::ModelData_PixMap (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PixMapImpl())
{}

ModelData_PixMap::ModelData_PixMap (const unsigned char* theData,
                                    size_t               theWidth,
                                    size_t               theHeight,
                                    ModelData_PixelFormat theFormat)
{
    // Image sizes come from files; a product that wraps around would leave
    // fewer bytes than Width() x Height() promise to every reader.
    const size_t aPixel = internal::ModelData_PixMapImpl::PixelSize (theFormat);
    const size_t aMax   = std::numeric_limits<size_t>::max();
    // The limits are tested by division so that the test itself cannot wrap. The width goes first,
    // so theWidth * aPixel is known to fit when it is compared against the height limit. A pixel
    // size or height of zero is skipped, as it would be a divisor; the size is then simply 0.
    if (aPixel != 0 && theWidth != 0
        && (theWidth > aMax / aPixel || (theHeight != 0 && theWidth * aPixel > aMax / theHeight))) {
        throw Standard_OutOfRange ("ModelData_PixMap: image size too large");
    }
    const size_t aSize = theWidth * aPixel * theHeight;

    internal::ModelData_PixMapImpl* anImpl = new internal::ModelData_PixMapImpl();
    internal::ModelData_ImplTool::SetImpl (anImpl, *this);
    anImpl->myFormat = theFormat;
    anImpl->myWidth  = theWidth;
    anImpl->myHeight = theHeight;
    // Zero-filling first gives the null theData case its result: a 2 x 3 RGB image gets 2 * 3 * 3
    // = 18 zero bytes, which the copy below overwrites only if there is a source. That source must
    // hold at least aSize bytes, with no padding between rows.
    anImpl->myData.resize (aSize, 0);
    if (theData && aSize != 0) {
        std::memcpy (anImpl->myData.data(), theData, aSize);
    }
}

ModelData_PixMap::ModelData_PixMap (internal::ModelData_PixMapImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

ModelData_PixelFormat ModelData_PixMap::PixelFormat() const
{
    return IsNull() ? ModelData_PixelFormat::Undefined : PixMap_Impl (*this)->myFormat;
}

size_t ModelData_PixMap::Width() const
{
    return IsNull() ? 0 : static_cast<size_t> (PixMap_Impl (*this)->myWidth);
}

size_t ModelData_PixMap::Height() const
{
    return IsNull() ? 0 : static_cast<size_t> (PixMap_Impl (*this)->myHeight);
}

const unsigned char* ModelData_PixMap::PixelData() const
{
    // An empty vector may return a non-null data(), so emptiness is mapped to null explicitly;
    // PixMapDataStorageDriver::Store relies on this to recognise a pixmap without pixels.
    if (IsNull() || PixMap_Impl (*this)->myData.empty()) {
        return nullptr;
    }
    return PixMap_Impl (*this)->myData.data();
}

size_t ModelData_PixMap::PixelDataSize() const
{
    return IsNull() ? 0 : PixMap_Impl (*this)->myData.size();
}

int ModelData_PixMap::GetTypeId()
{
    return internal::ModelData_TypeIds::PixMap;
}

bool operator== (const ModelData_PixMap& theP1, const ModelData_PixMap& theP2)
{
    // One shared implementation, or two null handles, settles the answer without reading pixels.
    // After the next test both handles are known to be non-null.
    if (theP1.Impl() == theP2.Impl()) {
        return true;
    }
    if (theP1.IsNull() || theP2.IsNull()) {
        return false;
    }
    const internal::ModelData_PixMapImpl* aP1 = PixMap_Impl (theP1);
    const internal::ModelData_PixMapImpl* aP2 = PixMap_Impl (theP2);
    // The cheap fields come before the bytes, and they matter for the result too: 2 x 3 and 3 x 2
    // RGB images both have 18 bytes but are not equal.
    return aP1->myFormat == aP2->myFormat
        && aP1->myWidth == aP2->myWidth
        && aP1->myHeight == aP2->myHeight
        && aP1->myData == aP2->myData;
}

} // namespace velto
