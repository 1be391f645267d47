/*
 * Reads the directory and the streams of a compound file held in memory. The constructor checks
 * the header, loads the FAT into a table and follows the chains of the directory, the mini stream
 * and the mini FAT. EnumNodes then walks the directory tree, and ReadStream copies a stream's
 * bytes through the FAT or, for small streams, the mini FAT. Damage is reported by throwing
 * FileCorrupted, but a broken chain fails just the reads that need what lies past the break. The
 * buffer is not copied, so it must outlive the reader and the entries it hands out.
 */
#include <CFB_CompoundFileReader.hxx>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

namespace CFB {

namespace CompoundFileReaderTools {

const unsigned char THE_SIGNATURE[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
const uint32_t      THE_MAX_REGULAR  = 0xFFFFFFFA; //!< ids from here on never name a sector
const uint32_t      THE_END_OF_CHAIN = 0xFFFFFFFE;
const uint32_t      THE_BROKEN       = 0xFFFFFFFB; //!< our mark for an unreadable FAT entry
// From byte 76 on, 109 ids of 4 bytes fill the header up to byte 512.
const int           THE_HEADER_DIFAT = 109;
const int           THE_MAX_PATH_LEVEL = 32;       //!< deeper directory texts are not extended

//! A sector id as a reason gives it: the special ids by their meaning.
std::string Id (uint32_t theId)
{
    switch (theId) {
        case THE_END_OF_CHAIN: return "\"end of chain\"";
        case 0xFFFFFFFF:       return "\"free\"";
        case 0xFFFFFFFD:       return "\"FAT sector\"";
        case 0xFFFFFFFC:       return "\"DIFAT sector\"";
        case THE_BROKEN:       return "unknown (its FAT sector is missing)";
        default:               return std::to_string (theId);
    }
}

std::string SizeFault (const std::string& theName, size_t theEntryOffset, uint64_t theSize, size_t theLength)
{
    return "the stream \"" + theName + "\" (directory entry at byte " + std::to_string (theEntryOffset) + ") declares "
         + std::to_string (theSize) + " bytes, more than the file's " + std::to_string (theLength);
}

} // namespace CompoundFileReaderTools

CompoundFileReader::CompoundFileReader (const void* theBuffer, size_t theLength)
    : myBuffer (static_cast<const unsigned char*> (theBuffer)),
      myLength (theLength),
      mySectorSize (512),
      myMiniSectorSize (64),
      myMiniStreamStart (0),
      myMiniStreamCutoff (0),
      myNbSectors (0)
{
    // Three exception types keep the cases apart: no data at all, data of another format, and a
    // file with the right signature whose structure is damaged.
    if (!myBuffer || myLength == 0) {
        throw std::invalid_argument ("");
    }
    if (myLength < 512 || std::memcmp (myBuffer, CompoundFileReaderTools::THE_SIGNATURE, 8) != 0) {
        throw WrongFormat();
    }
    uint16_t aMajor = 0;
    // Not bounds-checked here: the 512-byte minimum tested above covers these two bytes.
    std::memcpy (&aMajor, myBuffer + 26, 2);
    mySectorSize = aMajor == 3 ? 512 : 4096;
    // Also keeps the subtraction of the header sector below from wrapping around.
    if (myLength < 3 * mySectorSize) {
        throw FileCorrupted ("the file holds " + std::to_string (myLength) + " bytes, fewer than the header, a FAT sector and a directory sector of "
                             + std::to_string (mySectorSize) + " bytes each need");
    }
    // Sectors that begin inside the file; a short last sector is allowed,
    // every copy checks its end.
    const size_t aNbSectors = (myLength - mySectorSize + mySectorSize - 1) / mySectorSize;
    // With 512-byte sectors a file of 2000 bytes gives (2000 - 512 + 511) / 512 = 3 sectors, the
    // last one 464 bytes long. The cap keeps the special ids from ever counting as sectors.
    myNbSectors = static_cast<uint32_t> (std::min<size_t> (aNbSectors, CompoundFileReaderTools::THE_MAX_REGULAR));

    const uint32_t aFirstDir = readU32 (48);
    if (!isRegular (aFirstDir) || sectorOffset (aFirstDir) + sizeof (COMPOUND_FILE_ENTRY) > myLength) {
        throw FileCorrupted ("the header's first directory sector (at byte 48) is " + CompoundFileReaderTools::Id (aFirstDir)
                             + ": expected one of the file's " + std::to_string (myNbSectors) + " sectors");
    }
    myMiniStreamCutoff = readU32 (56);

    // The order matters: followChain looks links up in myFat, and the root entry lies in the
    // directory chain.
    buildFat();
    myDirectory = followChain (aFirstDir);

    const COMPOUND_FILE_ENTRY* aRoot = GetRootEntry();
    // The root entry's start sector is where the mini stream begins. In a file without small
    // streams it is the end of chain mark, which gives an empty chain and no error.
    myMiniStreamStart                = aRoot->startSectorLocation;
    myMiniStream                     = followChain (myMiniStreamStart);
    myMiniFat                        = followChain (readU32 (60));
}

uint32_t CompoundFileReader::readU32 (size_t theOffset) const
{
    // Written as a subtraction because theOffset + 4 could wrap around; the first test keeps the
    // subtraction itself from doing so.
    if (theOffset > myLength || myLength - theOffset < 4) {
        throw FileCorrupted ("a 4-byte value at byte " + std::to_string (theOffset) + " lies past the end of the file ("
                             + std::to_string (myLength) + " bytes)");
    }
    uint32_t aValue;
    std::memcpy (&aValue, myBuffer + theOffset, 4);
    return aValue;
}

void CompoundFileReader::copyBytes (size_t theOffset, char* theTarget, size_t theCount) const
{
    if (theOffset > myLength || myLength - theOffset < theCount) {
        throw FileCorrupted (std::to_string (theCount) + " bytes at byte " + std::to_string (theOffset) + " run past the end of the file ("
                             + std::to_string (myLength) + " bytes)");
    }
    std::memcpy (theTarget, myBuffer + theOffset, theCount);
}

// The FAT is read once, so following a chain costs one lookup per sector
// instead of a walk from the chain's start. An entry whose FAT sector cannot
// be found keeps a broken mark: reading through it fails, reading elsewhere
// does not.
void CompoundFileReader::buildFat()
{
    const size_t anEntriesPerSector = mySectorSize / 4;
    // The count follows from the file's size, not from a header field: 300 sectors at 128 entries
    // per FAT sector need (300 + 127) / 128 = 3.
    const size_t aNbFatSectors      = (static_cast<size_t> (myNbSectors) + anEntriesPerSector - 1) / anEntriesPerSector;

    std::vector<uint32_t> aFatSectors;
    aFatSectors.reserve (aNbFatSectors);
    for (size_t k = 0; k < aNbFatSectors && k < static_cast<size_t> (CompoundFileReaderTools::THE_HEADER_DIFAT); ++k) {
        aFatSectors.push_back (readU32 (76 + 4 * k));
    }
    // The DIFAT chain lists the FAT sectors beyond the first 109.
    uint32_t          aDifat = readU32 (68);
    std::vector<bool> aSeen (myNbSectors, false);
    while (aFatSectors.size() < aNbFatSectors) {
        // A bad link, a loop or a cut-off sector ends the list without an error. isRegular comes
        // first because aSeen has one flag per sector of the file.
        if (!isRegular (aDifat) || aSeen[aDifat] || sectorOffset (aDifat) + mySectorSize > myLength) {
            break;
        }
        aSeen[aDifat]       = true;
        const size_t anOffs = sectorOffset (aDifat);
        // The last slot of a DIFAT sector links to the next one, so a 512-byte sector lists 127
        // FAT sectors, not 128.
        for (size_t i = 0; i + 1 < anEntriesPerSector && aFatSectors.size() < aNbFatSectors; ++i) {
            aFatSectors.push_back (readU32 (anOffs + 4 * i));
        }
        aDifat = readU32 (anOffs + mySectorSize - 4);
    }
    // Places the DIFAT did not fill get the broken mark, which the loop below skips; the sectors
    // they would describe stay unreadable while the rest of the file can be used.
    aFatSectors.resize (aNbFatSectors, CompoundFileReaderTools::THE_BROKEN);

    myFat.assign (myNbSectors, CompoundFileReaderTools::THE_BROKEN);
    for (size_t k = 0; k < aNbFatSectors; ++k) {
        const uint32_t aFatSector = aFatSectors[k];
        if (!isRegular (aFatSector)) {
            continue;
        }
        const size_t anOffs = sectorOffset (aFatSector);
        for (size_t i = 0; i < anEntriesPerSector; ++i) {
            // FAT sector k describes a fixed run of sectors: with 128 entries each, entry 10 of
            // FAT sector 2 belongs to sector 2 * 128 + 10 = 266.
            const size_t aSector = k * anEntriesPerSector + i;
            if (aSector >= myNbSectors || anOffs + 4 * i + 4 > myLength) {
                break;
            }
            myFat[aSector] = readU32 (anOffs + 4 * i);
        }
    }
}

// Lists the sectors of a chain in order. A broken chain keeps the sectors found before the break,
// so their data can still be read. Starting at the end of chain mark gives an empty chain that is
// not broken.
CompoundFileReader::Chain CompoundFileReader::followChain (uint32_t theStart) const
{
    Chain aChain;
    if (theStart == CompoundFileReaderTools::THE_END_OF_CHAIN) {
        return aChain;
    }
    // Meeting a sector twice ends the walk, so a chain is never longer than the file's sector
    // count.
    std::vector<bool> aSeen (myNbSectors, false);
    uint32_t          aSector = theStart;
    for (;;) {
        if (!isRegular (aSector) || aSeen[aSector]) {
            aChain.myIsBroken = true; // a bad link or a loop
            return aChain;
        }
        aSeen[aSector] = true;
        aChain.mySectors.push_back (aSector);
        // An unreadable FAT entry yields the broken mark here; this sector stays in the chain and
        // the next turn marks the chain as broken.
        aSector = myFat[aSector];
        if (aSector == CompoundFileReaderTools::THE_END_OF_CHAIN) {
            return aChain;
        }
    }
}

const COMPOUND_FILE_ENTRY* CompoundFileReader::GetEntry (size_t theId) const
{
    // Bounding the id first also keeps the multiplication below from overflowing.
    if (theId >= myLength / sizeof (COMPOUND_FILE_ENTRY)) {
        throw FileCorrupted ("directory entry " + std::to_string (theId) + " is named, but a file of " + std::to_string (myLength)
                             + " bytes holds at most " + std::to_string (myLength / sizeof (COMPOUND_FILE_ENTRY)) + " entries");
    }
    const size_t aByte  = theId * sizeof (COMPOUND_FILE_ENTRY);
    // With 128-byte entries and 512-byte sectors, entry 5 starts at byte 640 of the directory:
    // index 1 in the chain, 128 bytes into that sector.
    const size_t anIdx  = aByte / mySectorSize;
    if (anIdx >= myDirectory.mySectors.size()) {
        throw FileCorrupted ("directory entry " + std::to_string (theId) + " would lie in directory sector " + std::to_string (anIdx)
                             + ", but the directory's sector chain "
                             + (myDirectory.myIsBroken ? "breaks after " : "ends after ") + std::to_string (myDirectory.mySectors.size())
                             + " sector(s)");
    }
    const size_t anOffs = sectorOffset (myDirectory.mySectors[anIdx]) + aByte % mySectorSize;
    if (anOffs + sizeof (COMPOUND_FILE_ENTRY) > myLength) {
        throw FileCorrupted ("directory entry " + std::to_string (theId) + " at byte " + std::to_string (anOffs)
                             + " runs past the end of the file (" + std::to_string (myLength) + " bytes)");
    }
    // Points into the caller's buffer, whose alignment is not known; this is why other methods
    // take multi-byte fields out with memcpy.
    return reinterpret_cast<const COMPOUND_FILE_ENTRY*> (myBuffer + anOffs);
}

std::string CompoundFileReader::QuotedName (const COMPOUND_FILE_ENTRY* theEntry)
{
    std::string aName;
    for (char16_t aUnit : EntryName (theEntry)) {
        // Keeps messages printable: a name that starts with the control character 5, as
        // "SummaryInformation" does in many files, shows a "?" in its place.
        aName.push_back (aUnit >= 0x20 && aUnit < 0x7F ? static_cast<char> (aUnit) : '?');
    }
    return aName;
}

std::u16string CompoundFileReader::EntryName (const COMPOUND_FILE_ENTRY* theEntry)
{
    std::u16string aName;
    // A name without a terminating zero ends after the 32 units of its field.
    for (int i = 0; i < 32; ++i) {
        uint16_t aUnit;
        std::memcpy (&aUnit, reinterpret_cast<const unsigned char*> (theEntry) + 2 * i, 2);
        if (aUnit == 0) {
            break;
        }
        aName.push_back (static_cast<char16_t> (aUnit));
    }
    return aName;
}

// Calls theFunction for an entry, then for its child subtree, its left and its right siblings. A
// theMaxLevel of 0 or less means no limit; with theLevel 0 and theMaxLevel 1 the siblings are
// visited but no children.
void CompoundFileReader::EnumNodes (const COMPOUND_FILE_ENTRY* theEntry, int theLevel, int theMaxLevel,
                                    const std::u16string& theDir, const EnumFunction& theFunction) const
{
    // An explicit stack instead of recursion: a hostile directory may hold
    // a chain of links as long as the file allows.
    struct Item
    {
        const COMPOUND_FILE_ENTRY* myEntry;
        int                        myLevel;
        std::u16string             myDir;
    };
    std::vector<Item>              aStack { Item { theEntry, theLevel, theDir } };
    // Addresses serve as identity: the directory chain holds no sector twice, so two ids never
    // give the same address.
    std::unordered_set<const void*> aVisited;
    auto aPush = [this, &aStack, theMaxLevel] (uint32_t theId, int theLevel, const std::u16string& theDirText) {
        // Tested before GetEntry, so a bad id below the level limit is not looked up and cannot
        // throw.
        if (theId == THE_NO_ENTRY || (theMaxLevel > 0 && theLevel >= theMaxLevel)) {
            return;
        }
        aStack.push_back (Item { GetEntry (theId), theLevel, theDirText });
    };
    while (!aStack.empty()) {
        // Moved out, not referenced: the pushes below may reallocate the stack.
        Item anItem = std::move (aStack.back());
        aStack.pop_back();
        if (!anItem.myEntry || (theMaxLevel > 0 && anItem.myLevel >= theMaxLevel)) {
            continue;
        }
        if (!aVisited.insert (anItem.myEntry).second) {
            throw FileCorrupted ("the directory entry at byte " + std::to_string (entryOffset (anItem.myEntry)) + " (\""
                                 + QuotedName (anItem.myEntry) + "\") is linked to again: expected a tree, found a loop");
        }
        theFunction (anItem.myEntry, anItem.myDir, anItem.myLevel + 1);

        uint32_t aLeft, aRight, aChild;
        std::memcpy (&aLeft, &anItem.myEntry->leftSiblingID, 4);
        std::memcpy (&aRight, &anItem.myEntry->rightSiblingID, 4);
        std::memcpy (&aChild, &anItem.myEntry->childID, 4);

        // Pushed in reverse: the child subtree first, then left, then right.
        aPush (aRight, anItem.myLevel, anItem.myDir);
        aPush (aLeft, anItem.myLevel, anItem.myDir);
        if (aChild != THE_NO_ENTRY) {
            std::u16string aChildDir = anItem.myDir;
            // Children of "B" in directory "A" get "A/B". From the level limit on they keep their
            // parent's text, since ever longer copies along a deep chain would cost memory
            // quadratic in its depth.
            if (anItem.myLevel < CompoundFileReaderTools::THE_MAX_PATH_LEVEL) {
                if (!aChildDir.empty()) {
                    aChildDir.push_back (u'/');
                }
                aChildDir += EntryName (anItem.myEntry);
            }
            aPush (aChild, anItem.myLevel + 1, aChildDir);
        }
    }
}

void CompoundFileReader::ReadStream (const COMPOUND_FILE_ENTRY* theEntry, std::vector<char>& theBytes) const
{
    uint64_t aSize;
    std::memcpy (&aSize, &theEntry->size, 8);
    if (aSize > myLength) {
        // Never allocate from an unchecked size.
        throw FileCorrupted (CompoundFileReaderTools::SizeFault (QuotedName (theEntry), entryOffset (theEntry), aSize, myLength));
    }
    // The size is at most myLength here, so the cast loses nothing. An empty stream gives an empty
    // vector, and the call below then copies nothing.
    theBytes.resize (static_cast<size_t> (aSize));
    ReadStream (theEntry, theBytes.data(), theBytes.size());
}

// Copies the first theSize bytes of the stream, which may be fewer than it holds; theBuffer must
// have room for them.
void CompoundFileReader::ReadStream (const COMPOUND_FILE_ENTRY* theEntry, char* theBuffer, size_t theSize) const
{
    uint64_t aStreamSize;
    uint32_t aStart;
    std::memcpy (&aStreamSize, &theEntry->size, 8);
    std::memcpy (&aStart, &theEntry->startSectorLocation, 4);
    const std::string aName = QuotedName (theEntry);
    if (aStreamSize > myLength || theSize > aStreamSize) {
        throw FileCorrupted (CompoundFileReaderTools::SizeFault (aName, entryOffset (theEntry), aStreamSize, myLength));
    }
    size_t aRemaining = theSize;
    size_t aPos       = 0;
    // The stream's declared size decides, not theSize: with a cutoff of 4096, reading 10 bytes of
    // a 5000-byte stream still goes through the FAT.
    if (aStreamSize < myMiniStreamCutoff) {
        // Visited sets sized by the stream, not the file: many small streams
        // of a large file stay linear to read.
        std::unordered_set<uint32_t> aSeen;
        aSeen.reserve (theSize / myMiniSectorSize + 1);
        uint32_t aMini = aStart;
        while (aRemaining > 0) {
            // Mini sector 20 starts at byte 20 * 64 = 1280 of the mini stream: with 512-byte
            // sectors that is index 2 of its chain, 256 bytes in.
            const uint64_t anOffs = static_cast<uint64_t> (aMini) * myMiniSectorSize;
            const uint64_t anIdx  = anOffs / mySectorSize;
            if (aMini >= CompoundFileReaderTools::THE_MAX_REGULAR || anIdx >= myMiniStream.mySectors.size()) {
                throw FileCorrupted ("the stream \"" + aName + "\" goes on to mini sector " + CompoundFileReaderTools::Id (aMini) + " after "
                                     + std::to_string (aPos) + " of its " + std::to_string (theSize)
                                     + " bytes: expected one of the mini stream's " + std::to_string (myMiniStream.mySectors.size() * (mySectorSize / myMiniSectorSize))
                                     + " mini sectors");
            }
            if (!aSeen.insert (aMini).second) {
                throw FileCorrupted ("the stream \"" + aName + "\" comes back to mini sector " + std::to_string (aMini) + " after "
                                     + std::to_string (aPos) + " of its " + std::to_string (theSize) + " bytes: its chain loops");
            }
            // 64 divides both sector sizes, so a mini sector never spans two sectors and one copy
            // is enough.
            const size_t aCount = std::min (aRemaining, myMiniSectorSize);
            copyBytes (sectorOffset (myMiniStream.mySectors[anIdx]) + anOffs % mySectorSize, theBuffer + aPos, aCount);
            aPos += aCount;
            aRemaining -= aCount;
            // Leaves before the next link is read, so a missing mini FAT entry for the last mini
            // sector does not spoil a stream that is already complete.
            if (aRemaining == 0) {
                break;
            }
            // The mini FAT is looked up in place, 4 bytes an entry: mini sector 300 has its link
            // at byte 1200, which is index 2 of the chain and byte 176 there.
            const uint64_t aFatByte = static_cast<uint64_t> (aMini) * 4;
            const uint64_t aFatIdx  = aFatByte / mySectorSize;
            if (aFatIdx >= myMiniFat.mySectors.size()) {
                throw FileCorrupted ("the stream \"" + aName + "\" needs the mini FAT entry of mini sector " + std::to_string (aMini)
                                     + ", but the mini FAT holds " + std::to_string (myMiniFat.mySectors.size()) + " sector(s)");
            }
            aMini = readU32 (sectorOffset (myMiniFat.mySectors[aFatIdx]) + aFatByte % mySectorSize);
        }
        return;
    }
    std::unordered_set<uint32_t> aSeen;
    aSeen.reserve (theSize / mySectorSize + 1);
    uint32_t aSector = aStart;
    while (aRemaining > 0) {
        if (!isRegular (aSector)) {
            throw FileCorrupted ("the stream \"" + aName + "\" goes on to sector " + CompoundFileReaderTools::Id (aSector) + " after "
                                 + std::to_string (aPos) + " of its " + std::to_string (theSize) + " bytes: expected one of the file's "
                                 + std::to_string (myNbSectors) + " sectors");
        }
        if (!aSeen.insert (aSector).second) {
            throw FileCorrupted ("the stream \"" + aName + "\" comes back to sector " + std::to_string (aSector) + " (at byte "
                                 + std::to_string (sectorOffset (aSector)) + ") after " + std::to_string (aPos) + " of its "
                                 + std::to_string (theSize) + " bytes: its chain loops");
        }
        const size_t aCount = std::min (aRemaining, mySectorSize);
        copyBytes (sectorOffset (aSector), theBuffer + aPos, aCount);
        aPos += aCount;
        aRemaining -= aCount;
        // The link is judged on the next turn, and there is none once the bytes are complete. A
        // stream is therefore readable even if its last sector carries a bad link in place of the
        // end of chain mark.
        aSector = myFat[aSector];
    }
}

} // namespace CFB
