#ifndef _CFB_CompoundFileReader_HeaderFile
#define _CFB_CompoundFileReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Low-level reading of Compound File Binary containers over bytes that
// stay in place (a mapped file). Every size and sector id read from the
// file is checked against the file's length before it is used: the files
// come from outside.
namespace CFB {

class VELTO_EXPORT CFBException : public std::runtime_error
{
public:
    explicit CFBException (const char* theMessage) : std::runtime_error (theMessage) {}
};

class VELTO_EXPORT WrongFormat : public CFBException
{
public:
    WrongFormat() : CFBException ("Wrong file format") {}
};

//! The text names the place (sector, byte offset or directory entry) and
//! what was expected there.
class VELTO_EXPORT FileCorrupted : public CFBException
{
public:
    explicit FileCorrupted (const std::string& theWhere) : CFBException (theWhere.c_str()) {}
};

//! A directory entry, 128 bytes, read in place.
struct COMPOUND_FILE_ENTRY
{
    uint16_t name[32];
    uint16_t nameLen;
    uint8_t  type;
    uint8_t  colorFlag;
    uint32_t leftSiblingID;
    uint32_t rightSiblingID;
    uint32_t childID;
    uint8_t  clsid[16];
    uint32_t stateBits;
    uint64_t creationTime;
    uint64_t modifiedTime;
    uint32_t startSectorLocation;
    uint64_t size;
} __attribute__ ((packed));

static_assert (sizeof (COMPOUND_FILE_ENTRY) == 128, "directory entries are 128 bytes");

class VELTO_EXPORT CompoundFileReader
{
public:
    static const uint32_t THE_NO_ENTRY = 0xFFFFFFFF;

    //! Visitor of the directory walk: entry, directory text of its parent, level.
    typedef std::function<void (const COMPOUND_FILE_ENTRY*, const std::u16string&, int)> EnumFunction;

    //! Raises std::invalid_argument for no bytes, WrongFormat, FileCorrupted.
    CompoundFileReader (const void* theBuffer, size_t theLength);

    const COMPOUND_FILE_ENTRY* GetRootEntry() const { return GetEntry (0); }

    //! Entry n of the directory; FileCorrupted when n cannot lie in the file
    //! or the directory chain breaks before it.
    const COMPOUND_FILE_ENTRY* GetEntry (size_t theId) const;

    //! Walks the tree below theEntry (the entry itself first, then its child
    //! subtree, then the left and right siblings). A link back to an entry
    //! already visited raises FileCorrupted.
    void EnumNodes (const COMPOUND_FILE_ENTRY* theEntry, int theLevel, int theMaxLevel,
                    const std::u16string& theDir, const EnumFunction& theFunction) const;

    //! The stream's bytes (size checked against the file); FileCorrupted on a
    //! broken chain or a stream running past the file.
    void ReadStream (const COMPOUND_FILE_ENTRY* theEntry, std::vector<char>& theBytes) const;
    void ReadStream (const COMPOUND_FILE_ENTRY* theEntry, char* theBuffer, size_t theSize) const;

    //! Name of an entry, up to its terminator and at most 32 units.
    static std::u16string EntryName (const COMPOUND_FILE_ENTRY* theEntry);

    //! The entry's name as a reason quotes it: ASCII, other units as "?".
    static std::string QuotedName (const COMPOUND_FILE_ENTRY* theEntry);

    size_t   SectorSize() const { return mySectorSize; }
    uint32_t MiniStreamCutoff() const { return myMiniStreamCutoff; }

private:
    //! The sectors of a chain, followed up to its end or to the first
    //! broken link (then myIsBroken tells that more was expected).
    struct Chain
    {
        std::vector<uint32_t> mySectors;
        bool                  myIsBroken = false;
    };

    uint32_t readU32 (size_t theOffset) const;
    //! The byte offset of an entry read in place.
    size_t   entryOffset (const COMPOUND_FILE_ENTRY* theEntry) const
    {
        return static_cast<size_t> (reinterpret_cast<const unsigned char*> (theEntry) - myBuffer);
    }
    size_t   sectorOffset (uint32_t theSector) const { return (static_cast<size_t> (theSector) + 1) * mySectorSize; }
    bool     isRegular (uint32_t theSector) const { return theSector < myNbSectors; }
    void     buildFat();
    Chain    followChain (uint32_t theStart) const;
    void     copyBytes (size_t theOffset, char* theTarget, size_t theCount) const;

private:
    const unsigned char*  myBuffer;
    size_t                myLength;
    size_t                mySectorSize;
    size_t                myMiniSectorSize;
    uint32_t              myMiniStreamStart;
    uint32_t              myMiniStreamCutoff;
    uint32_t              myNbSectors;  //!< sectors that begin inside the file
    std::vector<uint32_t> myFat;        //!< next sector of every sector, read once
    Chain                 myDirectory;
    Chain                 myMiniStream;
    Chain                 myMiniFat;
};

} // namespace CFB

#endif
