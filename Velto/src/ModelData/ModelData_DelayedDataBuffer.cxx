/*
 * Loads the shape data of one record on demand: the constructor hands stream, offset and file size
 * to the accessor base, and Create() does the reading.
 */
#include <ModelData_DelayedDataBuffer.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

ModelData_DelayedDataBuffer::ModelData_DelayedDataBuffer (const std::shared_ptr<Base_IFStream>& theStream,
                                                          int64_t thePosition, int64_t theFileSize)
: ModelData_StreamAccessor (theStream, thePosition, theFileSize)
{}

const std::string& ModelData_DelayedDataBuffer::Create()
{
    // A failed load is logged but not signalled to the caller, who gets the string either way.
    if (!Load (myData)) {
        VELTO_LOG_ERROR ("Native binary file: the shape data at offset " << Position() << " cannot be read");
    }
    return myData;
}

} // namespace internal
} // namespace velto
