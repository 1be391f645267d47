#ifndef _ModelData_DelayedDataBuffer_HeaderFile
#define _ModelData_DelayedDataBuffer_HeaderFile

#include <ModelData_FileModel.hxx>
#include <ModelData_StreamAccessor.hxx>

namespace velto {
namespace internal {

//! The shape data of a B-rep record of an open native binary file, read
//! from the file each time it is asked for.
class VELTO_EXPORT ModelData_DelayedDataBuffer : public ModelData_FileModel::BRepRepresentation::DataBuffer,
                                                 public ModelData_StreamAccessor
{
public:
    ModelData_DelayedDataBuffer (const std::shared_ptr<Base_IFStream>& theStream, int64_t thePosition, int64_t theFileSize);

    //! The shape data; after a load that failed (logged), what the buffer
    //! held before, empty on the first call. One caller at a time: the
    //! string is refilled by the next call.
    const std::string& Create() override;
};

} // namespace internal
} // namespace velto

#endif
