#include <STEPModelG_ProductStructureVisitor.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Reader_Private.hxx>

#include <STEPSchema_ExternalSource.hxx>
#include <P21Schema_ValueEntity.hxx>
#include <STEPSchema_SourceItem.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <filesystem>

namespace velto {
namespace internal {

STEPModelG_ProductStructureVisitor::STEPModelG_ProductStructureVisitor (const Base_UTF16String&                            theFileDirectory,
                                                                        const STEP_ReaderParameters&                       theParameters,
                                                                        const std::shared_ptr<STEPModelG_StructuredModel>& theModel)
    : myFileDirectory (theFileDirectory), myParameters (theParameters)
{
    myModelStack.push_back (theModel);
}

STEPModelG_ProductStructureVisitor::~STEPModelG_ProductStructureVisitor()
{}

bool STEPModelG_ProductStructureVisitor::VisitEnter (const STEPSchema_ProductDefinition& theProduct)
{
    // The root of an external file that stands for a product of the file
    // naming it takes that product's name: the referencing file names its
    // parts, the part file's own product is often a writer's placeholder
    // ("product_0").
    Base_UTF16String aPlacedName;
    std::swap (aPlacedName, myPendingName);
    if (!CurrentModel()->IsAssembly (theProduct)) {
        if (TryExternalReference (theProduct, aPlacedName.IsEmpty() ? STEPModelG_Helper::Name (theProduct) : aPlacedName)) {
            myExternalProducts.insert (&theProduct);
            return false;
        }
        myPlacedName = aPlacedName;
        const bool isDescended = DoVisitEnter (theProduct);
        myPlacedName = Base_UTF16String();
        return isDescended;
    }
    myPlacedName = aPlacedName;
    // A product that places occurrences of its own in this file and names
    // an external file holds both: the external file's products go in
    // beside its occurrences (an assembly's external file may hold no more
    // than its placement, its parts being placed here).
    const bool isDescended = DoVisitEnter (theProduct);
    myPlacedName = Base_UTF16String();
    if (isDescended) {
        TryExternalReference (theProduct, Base_UTF16String());
    }
    return isDescended;
}

void STEPModelG_ProductStructureVisitor::VisitLeave (const STEPSchema_ProductDefinition& theProduct)
{
    const auto anIt = myExternalProducts.find (&theProduct);
    if (anIt != myExternalProducts.end()) {
        myExternalProducts.erase (anIt);
        return;
    }
    DoVisitLeave (theProduct);
}

Base_UTF16String STEPModelG_ProductStructureVisitor::ExternalFilePath (const Base_UTF16String& theDirectory, const Base_UTF16String& theName)
{
    namespace fs = std::filesystem;
    const Base_UTF16String::StringType& aName = theName.String();
    // A reference names a file beside the referencing one: anything that
    // could lead elsewhere is refused.
    const bool isPlain = !aName.empty() && aName != Base_UTF16String ("..").String() && aName != Base_UTF16String (".").String()
                      && std::none_of (aName.begin(), aName.end(), [] (unsigned short c) { return c == '/' || c == '\\' || c < 32; });
    if (!isPlain) {
        VELTO_LOG_WARNING ("External reference refused, not a plain file name: " << theName);
        return Base_UTF16String();
    }
    const Base_UTF16String aPath = theDirectory + theName;
    try {
        const fs::path aFile (aPath.ToUTF8().Data());
        const fs::path aFolder (theDirectory.IsEmpty() ? fs::path (".") : fs::path (theDirectory.ToUTF8().Data()));
        std::error_code anError;
        if (!fs::exists (aFile, anError)) {
            // The product's shape is in that file alone: lost content.
            VELTO_LOG_ERROR ("External file " << aPath << " is missing; the product it holds is left empty");
            return Base_UTF16String();
        }
        if (!fs::is_regular_file (aFile, anError)) {
            VELTO_LOG_WARNING ("External reference refused, not a regular file: " << aPath);
            return Base_UTF16String();
        }
        const fs::path aCanonical = fs::canonical (aFile, anError);
        const fs::path aBase      = fs::canonical (aFolder, anError);
        if (anError || aCanonical.parent_path() != aBase) {
            VELTO_LOG_WARNING ("External reference refused, outside the folder of the file: " << aPath);
            return Base_UTF16String();
        }
    } catch (const std::exception&) {
        VELTO_LOG_WARNING ("External reference refused: " << aPath);
        return Base_UTF16String();
    }
    return aPath;
}

void STEPModelG_ProductStructureVisitor::SetFilePath (const Base_UTF16String& thePath)
{
    std::error_code anError;
    const std::filesystem::path aCanonical = std::filesystem::canonical (std::filesystem::path (thePath.ToUTF8().Data()), anError);
    myCanonicalFile = anError ? std::string() : aCanonical.string();
}

bool STEPModelG_ProductStructureVisitor::TryExternalReference (const STEPSchema_ProductDefinition& theProduct)
{
    return TryExternalReference (theProduct, Base_UTF16String());
}

bool STEPModelG_ProductStructureVisitor::TryExternalReference (const STEPSchema_ProductDefinition& theProduct,
                                                               const Base_UTF16String&             thePlacedName)
{
    const boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment> anAssignment =
        CurrentModel()->ExternalReference (theProduct);
    if (!anAssignment) {
        return false;
    }
    // The file is named by the assignment's id or by its source's id (typed
    // or a bare string). Writers fill the one or the other, and some put a
    // record label ("#71") in the id: the first name of a file that lies
    // beside this one is taken, else the first name, to be told missing.
    STEPSchema_String aNames[2] = { anAssignment->assigned_id, STEPSchema_String() };
    if (anAssignment->source) {
        if (const P21Schema_ValueEntity<STEPSchema_String>* aSource =
                dynamic_cast<const P21Schema_ValueEntity<STEPSchema_String>*> (anAssignment->source->source_id.Entity().get())) {
            aNames[1] = aSource->Value();
        }
    }
    STEPSchema_String aText;
    for (const STEPSchema_String& aName : aNames) {
        if (aName.empty()) {
            continue;
        }
        if (aText.empty()) {
            aText = aName;
        }
        std::error_code anError;
        if (std::filesystem::is_regular_file (std::filesystem::path ((myFileDirectory + STEPModelG_Helper::Text (aName)).ToUTF8().Data()),
                                              anError)) {
            aText = aName;
            break;
        }
    }
    if (aText.empty()) {
        return false;
    }
    const std::string aKey (aText.c_str(), aText.size());
    std::shared_ptr<STEPModelG_StructuredModel> aModel;
    for (const auto& anEntry : myExternalModels) {
        if (anEntry.first == aKey) {
            aModel = anEntry.second;
            break;
        }
    }
    if (aModel && std::find (myModelStack.begin(), myModelStack.end(), aModel) != myModelStack.end()) {
        VELTO_LOG_WARNING ("External reference refused, the file references itself: " << aKey.c_str());
        return false;
    }
    if (!aModel) {
        const Base_UTF16String aPath = ExternalFilePath (myFileDirectory, STEPModelG_Helper::Text (aText));
        if (aPath.IsEmpty()) {
            return false;
        }
        std::error_code anError;
        const std::filesystem::path aCanonical = std::filesystem::canonical (std::filesystem::path (aPath.ToUTF8().Data()), anError);
        if (!anError && !myCanonicalFile.empty() && aCanonical.string() == myCanonicalFile) {
            VELTO_LOG_WARNING ("External reference refused, the file references itself: " << aKey.c_str());
            return false;
        }
        STEP_Reader aReader;
        aReader.Parameters() = myParameters;
        if (!aReader.ReadFile (aPath)) {
            // The reader told why; the user must also learn which file.
            VELTO_LOG_ERROR ("External file " << aPath << " cannot be read; the product it holds is left empty");
            return false;
        }
        aModel = static_cast<STEP_Reader_Private&> (*aReader.Private()).GetStructuredModel();
        if (!aModel) {
            return false;
        }
        myExternalModels.emplace_back (aKey, aModel);
    }
    myModelStack.push_back (aModel);
    // Several roots are several products: none of them is the one named.
    if (aModel->myRoots.size() == 1) {
        myPendingName = thePlacedName;
    }
    aModel->Accept (*this);
    myPendingName = Base_UTF16String();
    myModelStack.pop_back();
    return true;
}

std::vector<std::shared_ptr<STEPModelG_StructuredModel>> STEPModelG_ProductStructureVisitor::Models() const
{
    std::vector<std::shared_ptr<STEPModelG_StructuredModel>> aModels (1, myModelStack.back());
    for (const auto& anEntry : myExternalModels) {
        aModels.push_back (anEntry.second);
    }
    return aModels;
}

} // namespace internal
} // namespace velto
