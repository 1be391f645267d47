#ifndef _ModelData_DataStorage_HeaderFile
#define _ModelData_DataStorage_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace velto {
namespace internal {

//! Base of the payload storages of the native format.
//!
//! A storage owns a driver that serialises one object (a shape set, a mesh,
//! a curve list, pixels...) into bytes or reads it back, and wraps those
//! bytes into a self-describing blob: the driver's mode letter, the
//! processing level digit, then the bytes raw (level 0), as one zlib stream
//! (level 1) or as that stream in Base64 with line feeds (level 2).
//!
//! Every driver call runs under one process-wide payload mutex, except for
//! drivers that declare themselves reentrant; compressing and encoding always
//! run outside it, so storages on several threads work in parallel.
//!
//! Blobs come from files: a blob that cannot be decoded (unknown mode or
//! level, invalid Base64, damaged or truncated zlib data, a payload that
//! would inflate beyond MaxPayloadSize) makes Retrieve() return false and is
//! logged; it never throws.
class VELTO_EXPORT ModelData_DataStorage
{
public:
    //! The driver's mode, stored as the blob's first letter.
    enum Mode
    {
        Text   = 0, //!< "T"
        Binary = 1, //!< "B"
        Codec  = 2  //!< "C"
    };

    //! How the driver's bytes are encoded after the two header characters.
    enum ProcessingLevel
    {
        Raw        = 0, //!< as they are
        Compressed = 1, //!< one zlib stream
        Base64     = 2  //!< the zlib stream in Base64, a line feed after every 72 characters
    };

    //! Largest payload a blob may inflate to.
    static constexpr uint64_t MaxPayloadSize = uint64_t (1) << 32;

    //! Serialises one object into a stream and reads it back.
    class VELTO_EXPORT Driver
    {
    public:
        virtual ~Driver();

        //! The mode this driver writes.
        virtual Mode GetMode() const = 0;

        //! Writes the object's bytes.
        virtual bool Store (std::ostream& theStream) = 0;

        //! Reads the object; theVersion is the native format version of the file.
        virtual bool Retrieve (std::istream& theStream, int theVersion) = 0;

        //! True for a driver whose Store and Retrieve touch no state shared
        //! with other drivers, so that the payload mutex need not serialise
        //! it: the own B-rep codec builds kernel shapes on many threads.
        virtual bool IsReentrant() const { return false; }
    };

public:
    //! No driver, level 0: a reader learns mode and level from the blob.
    ModelData_DataStorage();

    //! A writer's storage: shares the driver and stores at the level.
    ModelData_DataStorage (const boost::shared_ptr<Driver>& theDriver, ProcessingLevel theLevel);

    virtual ~ModelData_DataStorage();

    //! Replaces the content of theOut by the blob; false (theOut untouched)
    //! without a driver or when the driver cannot store its object.
    bool Store (Base_String& theOut);

    //! The same into a plain byte string.
    bool Store (std::string& theOut);

    //! Reads a blob of theLength bytes: the driver made for its mode reads
    //! the payload and its result is returned.
    bool Retrieve (const char* theData, size_t theLength, int theVersion);

    //! True while the storage holds no object.
    bool IsEmpty() const { return myIsEmpty; }

    ProcessingLevel Level() const { return myLevel; }

public: //! @name blob encodings, shared with the forms that frame payloads themselves

    //! Appends the zlib stream (default compression) of the bytes.
    static void Compress (const char* theData, size_t theSize, std::string& theOut);

    //! Inflates one zlib stream; false (with a reason) when it is damaged,
    //! cut short or inflates beyond theMaxSize bytes.
    static bool Decompress (const char* theData, size_t theSize, std::string& theOut, std::string& theError,
                            uint64_t theMaxSize = MaxPayloadSize);

    //! Appends the Base64 text of the bytes with the blob's line feeds and padding.
    static void EncodeBase64 (const char* theData, size_t theSize, std::string& theOut);

    //! Decodes Base64 text, skipping white space; false for a character
    //! outside the alphabet.
    static bool DecodeBase64 (const char* theData, size_t theSize, std::string& theOut);

protected:
    //! A new driver able to read a blob of the given mode; empty when the
    //! storage has none for it.
    virtual boost::shared_ptr<Driver> CreateDriver (Mode theMode) = 0;

    //! Clears the empty flag once the storage holds an object.
    void SetEmpty (bool theIsEmpty) { myIsEmpty = theIsEmpty; }

    const boost::shared_ptr<Driver>& BaseDriver() const { return myDriver; }

    void SetDriver (const boost::shared_ptr<Driver>& theDriver) { myDriver = theDriver; }

private:
    bool encode (const std::string& thePayload, Mode theMode, std::string& theOut) const;
    bool runRetrieve (std::istream& theStream, int theVersion);

private:
    boost::shared_ptr<Driver> myDriver;
    ProcessingLevel           myLevel;
    bool                      myIsEmpty;
};

} // namespace internal
} // namespace velto

#endif
