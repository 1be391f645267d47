// Fuzz target of the two containers: the input is a file, read as a
// compound file or the zip-like layout by its first bytes; every entry the
// zip-like index lists, the description entries by the rule of their forms,
// a partition, a name made from the input and the export as a standard
// archive are read.
//
//   python3 SLD/tests/common/sld_fixtures.py seeds <corpus folder> [testdata]
//   build/fuzz/fuzz/fuzz_SLDStorage -dict=SLD/fuzz/SLD.dict -rss_limit_mb=4096 \
//       -timeout=30 -max_total_time=600 -fork=2 <corpus folder>

#include <SLDFuzz.hxx>

#include <Base_Exception.hxx>
#include <SLDUtils_DataStorageHelper.hxx>
#include <SLDUtils_ZipStorage.hxx>

#include <algorithm>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi            = velto::internal;
    const std::string aPath = SLDFuzz::Write ("storage", theData, theSize);
    std::unique_ptr<vi::SLDUtils_Storage> aStorage;
    try {
        aStorage = vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (aPath));
    } catch (const velto::Base_Exception&) {
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
    std::vector<std::string> aNames = { "Contents/Config-0-Partition", "Config-0-FeatureBodies/LocalBodies",
                                        std::string (reinterpret_cast<const char*> (theData), std::min<size_t> (theSize, 12)) };
    if (const vi::SLDUtils_ZipStorage* aZip = dynamic_cast<const vi::SLDUtils_ZipStorage*> (aStorage.get())) {
        const std::vector<std::string> aListed = aZip->EntryNames();
        aNames.insert (aNames.end(), aListed.begin(), aListed.end());
        try {
            aZip->ExtractZip (SLDFuzz::Folder() + "/standard.zip");
        } catch (const velto::Base_Exception&) {
        }
    }
    for (const std::string& aName : aNames) {
        try {
            aStorage->DoesExist (aName);
            aStorage->GetEntry (aName);
        } catch (const velto::Base_Exception&) {
        } catch (const std::exception&) {
        }
    }
    for (auto aGetter : { &vi::SLDUtils_DataStorageHelper::GetFeature, &vi::SLDUtils_DataStorageHelper::GetNameReplaces,
                          &vi::SLDUtils_DataStorageHelper::GetPathReplaces, &vi::SLDUtils_DataStorageHelper::GetProductStructure }) {
        try {
            const vi::SLDUtils_BytesOwner anOwner = aGetter (aStorage);
            anOwner.GetStream()->get();
        } catch (const velto::Base_Exception&) {
        } catch (const std::exception&) {
        }
    }
    return 0;
}
