#ifndef _ModelData_PixMapDataStorage_HeaderFile
#define _ModelData_PixMapDataStorage_HeaderFile

#include <ModelData_DataStorage.hxx>
#include <ModelData_PixMap.hxx>

namespace velto {
namespace internal {

//! Payload storage of the pixel bytes of a pixmap texture. The payload is the
//! bytes alone: pixel format, width and height travel beside it (the XML
//! texture element's attributes), so a restored pixmap has format 0 and size
//! 0 x 0 until the reader sets them.
class VELTO_EXPORT ModelData_PixMapDataStorage : public ModelData_DataStorage
{
public:
    //! Writing.
    ModelData_PixMapDataStorage (const ModelData_PixMap& thePixMap, ProcessingLevel theLevel);

    //! Reading.
    ModelData_PixMapDataStorage();

    //! The driver's pixmap; a null pixmap without a driver.
    ModelData_PixMap PixMap() const;

protected:
    boost::shared_ptr<Driver> CreateDriver (Mode theMode) override;
};

//! Driver of the pixmap storage: writes and reads the pixel bytes.
class VELTO_EXPORT PixMapDataStorageDriver : public ModelData_DataStorage::Driver
{
public:
    explicit PixMapDataStorageDriver (const ModelData_PixMap& thePixMap) : myPixMap (thePixMap) {}

    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Binary; }
    bool Store (std::ostream& theStream) override;
    bool Retrieve (std::istream& theStream, int theVersion) override;

    const ModelData_PixMap& PixMap() const { return myPixMap; }

private:
    ModelData_PixMap myPixMap;
};

} // namespace internal
} // namespace velto

#endif
