/*
 * Indexes the streams of a mapped compound file by path and copies their bytes out on request.
 * Both Create overloads end in the private constructor, which walks the directory tree once and
 * fills myEntries; DoesExist and GetEntry afterwards only look paths up in that map. The map holds
 * raw entry pointers obtained through myReader, which works on the bytes of myMapping, so the
 * three members have to live together.
 */
#include <Base_CFBFReader.hxx>

#include <Base_BoostHelper.hxx>
#include <CFB_CompoundFileReader.hxx>

#include <cstring>

namespace velto {
namespace internal {

// Copies of a mapped_file_source share one mapping, so the caller's object may go away once this
// copy is made.
Base_CFBFReader::Base_CFBFReader (const boost::iostreams::mapped_file_source& theMapping)
    : myMapping (std::make_shared<boost::iostreams::mapped_file_source> (theMapping))
{
    const char*  aData   = myMapping->is_open() ? myMapping->data() : nullptr;
    const size_t aLength = myMapping->is_open() ? myMapping->size() : 0;
    myReader.reset (new CFB::CompoundFileReader (aData, aLength));

    const CFB::COMPOUND_FILE_ENTRY* aRoot = myReader->GetRootEntry();
    uint32_t                        aChild;
    // Copied bytewise, as an entry inside the mapped bytes need not be aligned for a uint32_t.
    std::memcpy (&aChild, &aRoot->childID, 4);
    // A root without children leaves myEntries empty, and every later lookup misses.
    if (aChild == CFB::CompoundFileReader::THE_NO_ENTRY) {
        return;
    }
    myReader->EnumNodes (myReader->GetEntry (aChild), 0, 0, std::u16string(),
                         [this] (const CFB::COMPOUND_FILE_ENTRY* theEntry, const std::u16string& theDir, int) {
                             if (theEntry->type != 2) {
                                 return; // storages and the root hold no bytes
                             }
                             std::u16string aPath = theDir;
                             // An entry "Data" in the directory "Store" is recorded as
                             // "Store/Data"; directly under the root theDir is empty and the path
                             // gets no leading slash.
                             if (!aPath.empty()) {
                                 aPath.push_back (u'/');
                             }
                             aPath += CFB::CompoundFileReader::EntryName (theEntry);
                             // The first stream visited keeps a path.
                             myEntries.emplace (Base_UTF16String (aPath.c_str()), theEntry);
                         });
}

Base_CFBFReader::~Base_CFBFReader()
{}

std::unique_ptr<Base_CFBFReader> Base_CFBFReader::Create (const Base_UTF16String& thePath)
{
    // Opened outside the other overload's try block, so a mapping failure is not turned into a
    // Base_CFBFReadingError.
    const boost::iostreams::mapped_file_source aMapping (Base_BoostHelper::ToBoostPath (thePath).string());
    return Create (aMapping);
}

std::unique_ptr<Base_CFBFReader> Base_CFBFReader::Create (const boost::iostreams::mapped_file_source& theMapping)
{
    // Handlers are tried in order: the general one has to stay last to leave the two CFB cases
    // their own wording.
    try {
        return std::unique_ptr<Base_CFBFReader> (new Base_CFBFReader (theMapping));
    } catch (const CFB::WrongFormat& anEx) {
        throw Base_CFBFReadingError (Base_UTF16String ((std::string ("File is not CFBF: ") + anEx.what()).c_str()));
    } catch (const CFB::FileCorrupted& anEx) {
        throw Base_CFBFReadingError (Base_UTF16String ((std::string ("CFBF file corrupted: ") + anEx.what()).c_str()));
    } catch (const std::exception& anEx) {
        throw Base_CFBFReadingError (Base_UTF16String ((std::string ("Unknown CFBF reading error: ") + anEx.what()).c_str()));
    }
}

bool Base_CFBFReader::DoesExist (const PathType& thePath) const
{
    return myEntries.find (Base_UTF16String (thePath)) != myEntries.end();
}

Base_CFBFReader::BytesType Base_CFBFReader::GetEntry (const PathType& thePath) const
{
    BytesType  aBytes;
    const auto anIt = myEntries.find (Base_UTF16String (thePath));
    // An unknown path and a stream of size 0 both give an empty result; DoesExist tells them
    // apart.
    if (anIt == myEntries.end()) {
        return aBytes;
    }
    uint64_t aSize;
    std::memcpy (&aSize, &anIt->second->size, 8);
    if (aSize > myMapping->size()) {
        // Never allocate from an unchecked size.
        throw CFB::FileCorrupted ("the stream \"" + CFB::CompoundFileReader::QuotedName (anIt->second) + "\" declares " + std::to_string (aSize)
                                  + " bytes, more than the file's " + std::to_string (myMapping->size()));
    }
    aBytes.resize (static_cast<size_t> (aSize));
    myReader->ReadStream (anIt->second, aBytes.data(), aBytes.size());
    return aBytes;
}

} // namespace internal
} // namespace velto
