#ifndef _ModelData_PixMap_HeaderFile
#define _ModelData_PixMap_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_PixelFormat.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_PixMapImpl;
}

//! An image in memory: rows one after the other without padding, each of
//! width x pixel size bytes.
class VELTO_EXPORT ModelData_PixMap : public ModelData_BaseObject
{
public:
    //! A null handle (reads as an empty pixmap).
    ModelData_PixMap() {}

    //! A new empty pixmap: format Undefined, 0 x 0, no data.
    explicit ModelData_PixMap (ModelData_BaseObject::initialized);

    //! A new pixmap of width x pixel size x height bytes, copied from theData
    //! or zero-filled when theData is null. Throws Standard_OutOfRange when
    //! the size does not fit in memory addresses.
    ModelData_PixMap (const unsigned char* theData,
                      size_t               theWidth,
                      size_t               theHeight,
                      ModelData_PixelFormat theFormat);

    explicit ModelData_PixMap (internal::ModelData_PixMapImpl* theImpl);

    //! The stored values; Undefined, 0, 0, null and 0 for a null handle.
    ModelData_PixelFormat PixelFormat() const;
    size_t                Width() const;
    size_t                Height() const;
    const unsigned char*  PixelData() const;
    size_t                PixelDataSize() const;

    static int GetTypeId();
};

//! Equal when both are null or one object; unequal when only one is null;
//! otherwise equal format, size and pixel bytes.
VELTO_EXPORT bool operator== (const ModelData_PixMap& theP1, const ModelData_PixMap& theP2);

inline bool operator!= (const ModelData_PixMap& theP1, const ModelData_PixMap& theP2)
{
    return !(theP1 == theP2);
}

} // namespace velto

#endif
