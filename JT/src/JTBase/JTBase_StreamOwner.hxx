#ifndef _JTBase_StreamOwner_HeaderFile
#define _JTBase_StreamOwner_HeaderFile

#include <JTBase_EntityParser.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_IStream.hxx>

#include <TCollection_ExtendedString.hxx>

#include <atomic>
#include <memory>
#include <mutex>

namespace velto {
namespace internal {

//! Owns a JT file's stream provider and, while anyone uses the file, its
//! input stream and element parser. The first AddRef opens the file, the
//! last Release closes it, so a model may keep thousands of unparsed
//! segments without keeping the file open.
class VELTO_EXPORT JTBase_StreamOwner
{
public:
    typedef std::shared_ptr<Base_StreamProvider<std::istream> > ProviderPtr;

    struct Data
    {
        explicit Data (const ProviderPtr& theProvider) : RefCount (0), Stream (theProvider) {}

        std::atomic<int>    RefCount;
        JTBase_IStream      Stream;
        JTBase_EntityParser Parser;
    };

    JTBase_StreamOwner (const ProviderPtr& theProvider, const TCollection_ExtendedString& theFileName);
    ~JTBase_StreamOwner();

    JTBase_StreamOwner (const JTBase_StreamOwner&) = delete;
    JTBase_StreamOwner& operator= (const JTBase_StreamOwner&) = delete;

    //! Takes one reference, opening the file on the first. False, with no
    //! reference taken, when the file cannot be opened or is no longer the
    //! size it had when it was first opened (it was replaced or cut since
    //! it was read, and its offsets would name other bytes).
    bool AddRef();

    //! Drops one reference; the last closes the file. Without a reference
    //! it does nothing.
    void Release();

    void SetFormatData (const JTBase_FileHeader::FormatDataType& theData);
    JTBase_FileHeader::FormatDataType FormatData() const;

    //! Valid between AddRef and Release.
    JTBase_IStream&      Stream();
    JTBase_EntityParser& Parser();

    const TCollection_ExtendedString& FileName() const { return myFileName; }

    //! The file's size when it was first opened (0 before).
    uint64_t FileSize() const { return myFileSize; }

private:
    ProviderPtr                       myProvider;
    TCollection_ExtendedString        myFileName;
    std::unique_ptr<Data>             myData;
    //! One budget for every opening of the file.
    std::shared_ptr<Base_DecompressionBudget> myBudget;
    mutable std::mutex                myMutex;
    JTBase_FileHeader::FormatDataType myFormatData;
    uint64_t                          myFileSize;
    bool                              myHasSize;
};

//! Holds one reference on a stream owner for a scope.
class JTBase_StreamOwnerReference
{
public:
    explicit JTBase_StreamOwnerReference (JTBase_StreamOwner& theOwner) : myOwner (&theOwner), myIsTaken (theOwner.AddRef()) {}
    ~JTBase_StreamOwnerReference()
    {
        if (myIsTaken) {
            myOwner->Release();
        }
    }
    JTBase_StreamOwnerReference (const JTBase_StreamOwnerReference&) = delete;
    JTBase_StreamOwnerReference& operator= (const JTBase_StreamOwnerReference&) = delete;

    bool IsTaken() const { return myIsTaken; }

private:
    JTBase_StreamOwner* myOwner;
    bool                myIsTaken;
};

} // namespace internal
} // namespace velto

#endif
