#include <SLDUtils_DataStorageHelper.hxx>

#include <SLDUtils_BlastDecompressor.hxx>
#include <SLDUtils_Decompressor.hxx>
#include <SLDUtils_Storage.hxx>

#include <algorithm>
#include <stdexcept>

namespace velto {
namespace internal {

SLDUtils_BytesOwner SLDUtils_DataStorageHelper::GetFeature (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    return GetData (theStorage, "swXmlContents/Features");
}

SLDUtils_BytesOwner SLDUtils_DataStorageHelper::GetNameReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    return GetData (theStorage, "swXmlContents/KeyWords");
}

SLDUtils_BytesOwner SLDUtils_DataStorageHelper::GetPathReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    return GetData (theStorage, "SwDocMgrTempStorage/ReplaceRef");
}

SLDUtils_BytesOwner SLDUtils_DataStorageHelper::GetProductStructure (const std::unique_ptr<SLDUtils_Storage>& theStorage)
{
    return GetData (theStorage, "swXmlContents/COMPINSTANCETREE");
}

SLDUtils_BytesOwner SLDUtils_DataStorageHelper::GetData (const std::unique_ptr<SLDUtils_Storage>& theStorage,
                                                         const std::string&                       theName)
{
    if (!theStorage) {
        return SLDUtils_BytesOwner (SLDUtils_Bytes());
    }
    if (theStorage->DoesExist (theName)) {
        return SLDUtils_BytesOwner (theName, theStorage);
    }
    const SLDUtils_Bytes aDeflated = theStorage->GetEntry (theName + "__ZLB");
    if (!aDeflated.empty()) {
        SLDUtils_Bytes anOutput;
        if (aDeflated.size() > 24) {
            SLDUtils_Decompressor::Decompress (Base_ByteView (aDeflated.data() + 24, aDeflated.data() + aDeflated.size()), anOutput,
                                               theStorage->Budget(), "SolidWorks: the entry '" + theName + "__ZLB'");
        }
        return SLDUtils_BytesOwner (std::move (anOutput));
    }
    const SLDUtils_Bytes anImploded = theStorage->GetEntry (theName + "__Zip");
    if (!anImploded.empty()) {
        SLDUtils_Bytes anOutput;
        Base_DecompressionBudget& aBudget = theStorage->Budget();
        SLDUtils_BlastDecompressor::Decompress (Base_ByteView (anImploded.data(), anImploded.data() + anImploded.size()), anOutput,
                                                static_cast<size_t> (std::min<uint64_t> (SLDUtils_Decompressor::MaxOutputSize, aBudget.Left())));
        if (!aBudget.Take (anOutput.size())) {
            throw std::length_error (aBudget.Refusal ("SolidWorks: the entry '" + theName + "__Zip'", anOutput.size()));
        }
        return SLDUtils_BytesOwner (std::move (anOutput));
    }
    return SLDUtils_BytesOwner (theName, theStorage);
}

} // namespace internal
} // namespace velto
