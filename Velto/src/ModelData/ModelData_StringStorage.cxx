/*
 * Passes the bytes of a caller's string stream through the generic storage by way of a driver that
 * copies them in fixed-size chunks. The writing constructor hands over a ready driver, while the
 * reading one leaves it to CreateDriver. Storage and driver both refer to the caller's stream and
 * own no copy of its bytes.
 */
#include <ModelData_StringStorage.hxx>

#include <Base_NoCopy.hxx>

namespace velto {
namespace internal {

namespace ModelData_StringStorageTools {

//! Copies the stream's bytes in and out, unchanged.
class ModelData_StringStorageDriver : public ModelData_DataStorage::Driver
{
public:
    explicit ModelData_StringStorageDriver (ModelData_StringStorage::StreamType& theStream) : myStream (theStream) {}

    ModelData_StringStorageDriver (const ModelData_StringStorageDriver&) = delete;
    ModelData_StringStorageDriver& operator= (const ModelData_StringStorageDriver&) = delete;

    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Binary; }

    bool Store (std::ostream& theStream) override
    {
        char aChunk[4096];
        // A short last read fails but still reports its bytes through gcount, so the second test
        // keeps the tail. For 5000 bytes the loop writes 4096, then 904, and ends when a read
        // delivers nothing.
        while (myStream.read (aChunk, sizeof (aChunk)) || myStream.gcount() > 0) {
            theStream.write (aChunk, myStream.gcount());
        }
        return true;
    }

    bool Retrieve (std::istream& theStream, int) override
    {
        char aChunk[4096];
        while (theStream.read (aChunk, sizeof (aChunk)) || theStream.gcount() > 0) {
            myStream.write (aChunk, theStream.gcount());
        }
        return true;
    }

private:
    ModelData_StringStorage::StreamType& myStream;
};

} // namespace ModelData_StringStorageTools

// The driver gets the parameter, not myStream, because the base class is constructed before that
// member is bound.
ModelData_StringStorage::ModelData_StringStorage (StreamType& theStream, ProcessingLevel theLevel)
: ModelData_DataStorage (boost::shared_ptr<Driver> (new ModelData_StringStorageTools::ModelData_StringStorageDriver (theStream)),
                         theLevel),
  myStream (theStream)
{
}

ModelData_StringStorage::ModelData_StringStorage (StreamType& theStream)
: myStream (theStream)
{
}

// The mode is ignored, since the byte copy is the same for each.
boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_StringStorage::CreateDriver (Mode)
{
    return boost::shared_ptr<Driver> (new ModelData_StringStorageTools::ModelData_StringStorageDriver (myStream));
}

} // namespace internal
} // namespace velto
