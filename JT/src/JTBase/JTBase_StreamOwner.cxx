/*
 * Opens a file's stream on the first reference and closes it on the last, keeping the size, format
 * data and decompression budget across reopenings. AddRef builds the stream and parser pair,
 * Release destroys it, and Stream and Parser return references into it. One mutex guards the count
 * and the format data, but Stream and Parser do not take it, so a caller must hold its reference
 * for as long as it uses what they return.
 */
#include <JTBase_StreamOwner.hxx>

#include <JTBase_Tools.hxx>

#include <Base_Logger.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

JTBase_StreamOwner::JTBase_StreamOwner (const ProviderPtr& theProvider, const TCollection_ExtendedString& theFileName)
    : myProvider (theProvider), myFileName (theFileName), myFileSize (0), myHasSize (false)
{
    VELTO_LOG_TRACE ("Created JTBase_StreamOwner for " << JTBase_Tools::ToUTF8 (myFileName));
}

JTBase_StreamOwner::~JTBase_StreamOwner()
{
    VELTO_LOG_TRACE ("Destroying JTBase_StreamOwner for " << JTBase_Tools::ToUTF8 (myFileName));
    myData.reset();
    myProvider.reset();
}

bool JTBase_StreamOwner::AddRef()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    VELTO_LOG_TRACE ("JTBase_StreamOwner::AddRef() for " << JTBase_Tools::ToUTF8 (myFileName));
    if (!myData) {
        if (!myProvider) {
            VELTO_LOG_WARNING ("Could not open " << JTBase_Tools::ToUTF8 (myFileName) << ": no stream provider was given");
            return false;
        }
        if (!myProvider->IsOpen()) {
            VELTO_LOG_TRACE ("Opening stream for " << JTBase_Tools::ToUTF8 (myFileName));
            myProvider->Open (Base_UTF16String (myFileName));
        }
        if (!myProvider->IsOpen()) {
            VELTO_LOG_WARNING ("Could not open " << JTBase_Tools::ToUTF8 (myFileName));
            return false;
        }
        // The pair stays local until it is set up, so a size mismatch leaves myData null.
        std::unique_ptr<Data> aData (new Data (myProvider));
        if (!myHasSize) {
            myFileSize = aData->Stream.FileSize();
            myHasSize  = true;
        } else if (aData->Stream.FileSize() != myFileSize) {
            VELTO_LOG_ERROR ("The file " << JTBase_Tools::ToUTF8 (myFileName) << " has changed since it was read ("
                             << aData->Stream.FileSize() << " bytes instead of " << myFileSize << ")");
            // The stream goes before its provider is closed, as in Release.
            aData.reset();
            myProvider->Close();
            return false;
        }
        aData->Parser.SetFormatData (myFormatData);
        // The first opening supplies the budget and later ones share it, so reopening the file
        // does not start a fresh one.
        if (myBudget) {
            aData->Stream.ShareBudget (myBudget);
        } else {
            myBudget = aData->Stream.SharedBudget();
        }
        aData->Parser.SetBudget (myBudget.get());
        myData = std::move (aData);
    }
    myData->RefCount.fetch_add (1);
    return true;
}

void JTBase_StreamOwner::Release()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    VELTO_LOG_TRACE ("JTBase_StreamOwner::Release() for " << JTBase_Tools::ToUTF8 (myFileName));
    if (!myData) {
        return;
    }
    // fetch_sub returns the count before the drop, so 1 means the last reference.
    if (myData->RefCount.fetch_sub (1) == 1) {
        myData.reset();
        VELTO_LOG_TRACE ("Closing stream for " << JTBase_Tools::ToUTF8 (myFileName));
        if (myProvider) {
            myProvider->Close();
        }
    }
}

void JTBase_StreamOwner::SetFormatData (const JTBase_FileHeader::FormatDataType& theData)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Kept for later openings too, since each one builds a new parser.
    myFormatData = theData;
    if (myData) {
        myData->Parser.SetFormatData (theData);
    }
}

JTBase_FileHeader::FormatDataType JTBase_StreamOwner::FormatData() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myFormatData;
}

JTBase_IStream& JTBase_StreamOwner::Stream()
{
    if (!myData) {
        throw std::logic_error ("JT stream used without a reference on its owner");
    }
    return myData->Stream;
}

JTBase_EntityParser& JTBase_StreamOwner::Parser()
{
    if (!myData) {
        throw std::logic_error ("JT parser used without a reference on its owner");
    }
    return myData->Parser;
}

} // namespace internal
} // namespace velto
