/*
 * Moves the raw pixel bytes of a pixmap to and from a binary stream. The storage object passes the
 * pixmap to a driver when writing, and takes it back from the driver through PixMap() after
 * reading.
 */
#include <ModelData_PixMapDataStorage.hxx>

#include <ModelData_PixMapImpl.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

bool PixMapDataStorageDriver::Store (std::ostream& theStream)
{
    const unsigned char* aData = myPixMap.PixelData();
    if (aData == nullptr) {
        return true; // a pixmap without pixels: an empty payload reads back as one
    }
    theStream.write (reinterpret_cast<const char*> (aData), static_cast<std::streamsize> (myPixMap.PixelDataSize()));
    return true;
}

bool PixMapDataStorageDriver::Retrieve (std::istream& theStream, int)
{
    ModelData_PixMapImpl* anImpl = new ModelData_PixMapImpl();
    // The handle and anImpl refer to one object, so bytes appended through the pointer below are
    // what aPixMap holds.
    ModelData_PixMap aPixMap (anImpl);
    char aChunk[4096];
    // A short last read sets the fail state but still delivers bytes, hence the gcount() test.
    // With 5000 bytes the first pass appends 4096, the second 904, and the third reads 0 and ends
    // the loop.
    while (theStream.read (aChunk, sizeof (aChunk)) || theStream.gcount() > 0) {
        anImpl->myData.insert (anImpl->myData.end(), aChunk, aChunk + theStream.gcount());
    }
    myPixMap = aPixMap;
    return true;
}

ModelData_PixMapDataStorage::ModelData_PixMapDataStorage (const ModelData_PixMap& thePixMap, ProcessingLevel theLevel)
: ModelData_DataStorage (boost::shared_ptr<Driver> (new PixMapDataStorageDriver (thePixMap)), theLevel)
{
}

ModelData_PixMapDataStorage::ModelData_PixMapDataStorage()
{
}

ModelData_PixMap ModelData_PixMapDataStorage::PixMap() const
{
    // The cast yields null both when there is no driver and when the driver is of another kind;
    // either way the result is a null pixmap.
    const PixMapDataStorageDriver* aDriver = dynamic_cast<const PixMapDataStorageDriver*> (BaseDriver().get());
    return aDriver != nullptr ? aDriver->PixMap() : ModelData_PixMap();
}

boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_PixMapDataStorage::CreateDriver (Mode)
{
    return boost::shared_ptr<Driver> (new PixMapDataStorageDriver (ModelData_PixMap()));
}

} // namespace internal
} // namespace velto
