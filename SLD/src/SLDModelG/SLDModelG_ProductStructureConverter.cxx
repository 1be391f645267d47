/*
 * Turns the document model into parts, assemblies and instances of the target model. Map makes the
 * target object for a model or a reference, and VisitEnter and VisitLeave nest it through the
 * builder. They share the pending instance name, which passes from a reference to the model it
 * places, and a stack of colour tables, one for each model being visited. Part files are looked
 * for in the root file's folder and get a provider that converts their bodies on demand. A part
 * that gives nothing stays in the structure empty, and TellLeftEmpty, called after the walk, logs
 * the loss with the instances concerned.
 */
#include <SLDModelG_ProductStructureConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_BoostHelper.hxx>
#include <Base_Exception.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ParaBase_Model.hxx>
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <Para_ReaderParameters.hxx>
#include <SLDRM_ParserHelper.hxx>
#include <SLDSchema_Model.hxx>
#include <SLDSchema_Reference.hxx>
#include <SLDUtils_ParasolidExtractor.hxx>
#include <SLDUtils_Storage.hxx>

#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <boost/filesystem/operations.hpp>

#include <cmath>
#include <exception>
#include <sstream>

namespace velto {
namespace internal {

namespace {

//! The directory part of a stored path with the parts that could lead out
//! of the folder dropped: "..", ".", empty parts and a drive; "/" joined,
//! with a trailing "/" when not empty.
Base_UTF16String SLDModelG_ProductStructureConverterInside (const Base_UTF16String::StringType& theDirectory)
{
    Base_UTF16String::StringType aResult;
    Base_UTF16String::StringType aPart;
    bool                         isFirst = true;
    // The loop runs one step past the end so that a last part without a separator is handled too.
    // For example, "C:\parts\..\sub\" gives "parts/sub/": the drive and ".." are dropped, and
    // "parts" stays because ".." is not resolved against it.
    for (size_t i = 0; i <= theDirectory.size(); ++i) {
        if (i < theDirectory.size() && theDirectory[i] != '/' && theDirectory[i] != '\\') {
            aPart.push_back (theDirectory[i]);
            continue;
        }
        const bool isDrive = isFirst && aPart.size() == 2 && aPart[1] == ':';
        const bool isDot   = aPart.size() == 1 && aPart[0] == '.';
        const bool isUp    = aPart.size() == 2 && aPart[0] == '.' && aPart[1] == '.';
        if (!aPart.empty() && !isDrive && !isDot && !isUp) {
            aResult += aPart;
            aResult.push_back ('/');
        }
        isFirst = false;
        aPart.clear();
    }
    return Base_UTF16String (aResult);
}

// An existing file counts as missing when its path leads out of theFolder. The error code overload
// keeps a path that cannot be queried from throwing; it counts as missing as well.
bool SLDModelG_ProductStructureConverterExists (const Base_UTF16String& thePath, const Base_UTF16String& theFolder)
{
    boost::system::error_code anError;
    const boost::filesystem::file_status aStatus = boost::filesystem::status (Base_BoostHelper::ToBoostPath (thePath), anError);
    return boost::filesystem::exists (aStatus) && !Base_Helper::LeadsOutOf (thePath, theFolder);
}

} // namespace

SLDModelG_ProductStructureConverter::SLDModelG_ProductStructureConverter (const std::shared_ptr<SLDBase_Model>& theModel,
                                                                          ModelData_Model&                      theTarget,
                                                                          const SLD_ReaderParameters&           theParameters,
                                                                          const std::shared_ptr<Base_RWInfo>&   theRWInfo)
    : myModel (theModel), myBuilder (theTarget), myParameters (theParameters), myRWInfo (theRWInfo), myTarget (theTarget),
      myNbPartsRead (0)
{}

// Makes a string of stored bytes: UTF-8 where the text is valid UTF-8, otherwise one character for
// each byte.
Base_UTF16String SLDModelG_ProductStructureConverter::Name (const std::string& theText)
{
    // A NUL (a character reference "&#0;") would end the name where it
    // stands: the text after it is kept, the NUL shown as the replacement
    // character, with a WARNING.
    const size_t aNul = theText.find ('\0');
    if (aNul != std::string::npos) {
        VELTO_LOG_WARNING ("SolidWorks reader: a name holds a NUL character; the text after it is kept, the NUL shown as U+FFFD");
        // The head holds no NUL, and the call for the tail deals with any further one. Each piece
        // is tested for UTF-8 by itself, so one piece may be read as UTF-8 and the next byte by
        // byte.
        Base_UTF16String::StringType aText = Name (theText.substr (0, aNul)).String();
        aText.push_back (0xFFFD);
        aText += Name (theText.substr (aNul + 1)).String();
        return Base_UTF16String (aText);
    }
    // IsUTF8 gets a C string, which ends at the first NUL; the branch above makes sure that the
    // whole text is tested.
    if (Base_Helper::IsUTF8 (theText.c_str())) {
        return Base_UTF16String (theText);
    }
    // Byte 0xE9 becomes U+00E9. Without the cast to unsigned char, a signed char would be
    // sign-extended and give 0xFFE9.
    Base_UTF16String::StringType aText (theText.size(), 0);
    for (size_t i = 0; i < theText.size(); ++i) {
        aText[i] = static_cast<unsigned char> (theText[i]);
    }
    return Base_UTF16String (aText);
}

Base_UTF16String SLDModelG_ProductStructureConverter::Folder() const
{
    // A file read by its bare name lies in the working folder, not in "/".
    return myModel->Directory().empty() ? Base_UTF16String (".") : Name (myModel->Directory());
}

// A model without references is taken as a part and its file is read at once. One with references
// becomes an assembly without content, which the walk fills.
SLDModelG_ProductStructureConverter::TargetHandle SLDModelG_ProductStructureConverter::Map (const SLDSchema_Model& theModel)
{
    if (theModel.references.empty()) {
        return ConvertPart (theModel);
    }
    TargetHandle anAssembly = myBuilder.CreateAssembly (Name (theModel.name).ToExtendedString());
    // The root is left out: only the files of sub-assemblies are opened here for their
    // replacements.
    if (myModel->Entity (myModel->RootId()).get() != &theModel) {
        MergePathReplaces (theModel);
    }
    return anAssembly;
}

SLDModelG_ProductStructureConverter::TargetHandle SLDModelG_ProductStructureConverter::Map (const SLDSchema_Reference& theReference)
{
    const SLDBase_Model::NameReplaceMap::const_iterator aReplaced = myModel->NameReplaces().find (theReference.componentId);
    const std::string& aName = aReplaced == myModel->NameReplaces().end() ? theReference.name : aReplaced->second;
    TargetHandle       anInstance = myBuilder.CreateInstance (Name (aName).ToExtendedString());
    // The model this instance places is visited next: a part left empty
    // takes this name for its loss.
    myInstance = aName;
    // The colour is looked up under the name after replacement, in the table of the model entered
    // last, which is the assembly that holds this instance.
    SetColor (aName, anInstance);
    SetTransform (theReference, anInstance);
    return anInstance;
}

void SLDModelG_ProductStructureConverter::VisitEnter (const SLDSchema_Model& theModel, const TargetHandle& theTarget, bool theIsFirst)
{
    // An entry exists when ConvertPart left this model's part empty. Each named instance that
    // leads here is added to the loss, by name up to THE_NAMED_INSTANCES and after that only as a
    // count.
    const std::unordered_map<const SLDSchema_Model*, size_t>::const_iterator anEmpty = myLeftEmptyIndex.find (&theModel);
    if (anEmpty != myLeftEmptyIndex.end() && !myInstance.empty()) {
        LeftEmpty& aLoss = myLeftEmpty[anEmpty->second];
        if (aLoss.myInstances.size() < THE_NAMED_INSTANCES) {
            aLoss.myInstances.push_back (myInstance);
        } else {
            ++aLoss.myNbMore;
        }
    }
    // The name belongs to this one placement; left standing, it could be charged to a model
    // entered later without a reference of its own.
    myInstance.clear();
    // Only the address is kept, so the document model must outlive the walk, and each VisitEnter
    // needs its VisitLeave to take the table off again.
    myColors.push_back (&theModel.colors);
    myBuilder.VisitEnter (theTarget, theIsFirst);
}

void SLDModelG_ProductStructureConverter::VisitLeave (const SLDSchema_Model&, const TargetHandle&)
{
    // The colours of the enclosing assembly apply again to the references that follow.
    myColors.pop_back();
    myBuilder.VisitLeave();
}

// References leave the colour stack alone, since an instance is coloured from the table of the
// assembly around it.
void SLDModelG_ProductStructureConverter::VisitEnter (const SLDSchema_Reference&, const TargetHandle& theTarget, bool theIsFirst)
{
    myBuilder.VisitEnter (theTarget, theIsFirst);
}

void SLDModelG_ProductStructureConverter::VisitLeave (const SLDSchema_Reference&, const TargetHandle&)
{
    myBuilder.VisitLeave();
}

// Makes the part before looking at the file and returns it also when the file is missing, cannot
// be opened or gives no XT model, so the structure keeps its place for it.
SLDModelG_ProductStructureConverter::TargetHandle SLDModelG_ProductStructureConverter::ConvertPart (const SLDSchema_Model& theModel)
{
    TargetHandle aPart = myBuilder.CreatePart (Name (theModel.name).ToExtendedString());
    if (!theModel.file) {
        PartLeftEmpty (theModel, "component " + std::string (Name (theModel.name).ToUTF8().Data()) + " names no file");
        return aPart;
    }
    Base_UTF16String aPath = GetCurrentPath (theModel.file->path, false);
    // GetCurrentPath gives a candidate that may not exist. This search decides, and may change the
    // extension in aPath to the one found.
    if (!FindExistingFile (aPath, false, Folder())) {
        // After a failed search aPath holds the last name tried, the one ending in "SLDPRT"; that
        // is the path judged and reported here.
        const bool isOutside = Base_Helper::LeadsOutOf (aPath, Folder());
        std::ostringstream aReason;
        aReason << "the file of component " << Name (theModel.name) << " (" << Name (theModel.file->path) << ") "
                << (isOutside ? "lies outside the folder " : "was not found in the folder ") << Folder() << ": " << aPath
                << " was looked for";
        PartLeftEmpty (theModel, aReason.str());
        return aPart;
    }
    // A part file that is damaged (cut short, not a container) is one part
    // without geometry, not an assembly that cannot be read.
    std::unique_ptr<SLDUtils_Storage> aStorage;
    std::string                       aReason;
    // Whatever is caught is reduced to its text and leaves aStorage null. The test below looks at
    // the pointer and not at the text, so a null storage returned without an exception is handled
    // too, with an empty reason.
    try {
        aStorage = SLDUtils_Storage::CreateStorage (aPath);
    } catch (const Base_Exception& theException) {
        aReason = theException.What().ToUTF8().Data();
    } catch (const Standard_Failure& theFailure) {
        aReason = theFailure.GetMessageString();
    } catch (const std::exception& theException) {
        aReason = theException.what();
    }
    if (!aStorage) {
        PartLeftEmpty (theModel, "component " + std::string (Name (theModel.name).ToUTF8().Data()) + " gives no geometry: "
                                     + aPath.ToUTF8().Data() + " cannot be opened (" + aReason + ")");
        return aPart;
    }
    // The extractor takes the storage over; aStorage must not be used after this.
    SLDUtils_ParasolidExtractor           anExtractor (std::move (aStorage));
    const std::shared_ptr<ParaBase_Model> anXT = anExtractor.ExtractModel (myParameters, theModel.configurationId, &aReason);
    if (!anXT) {
        PartLeftEmpty (theModel, "component " + std::string (Name (theModel.name).ToUTF8().Data()) + " gives no geometry: "
                       + aPath.ToUTF8().Data() + " " + aReason);
        return aPart;
    }
    // Counts parts whose XT model was extracted; their bodies are not converted yet at this point.
    ++myNbPartsRead;
    // The bodies convert when the representation is first needed; the
    // provider keeps the XT model, nothing of the document.
    const std::shared_ptr<ModelData_BRepRepresentation::Provider> aProvider =
        std::make_shared<ParaModelXDEG_BRepRepresentationProvider> (anXT, anXT->Find (1), TCollection_ExtendedString(), Para_ReaderParameters(),
                                                                    myRWInfo, myTarget.Impl()->AppearanceRepository());
    myBuilder.SetProvider (aPart, aProvider);
    return aPart;
}

// Records the loss of a part once for each model; a second report for the same model keeps the
// first reason. myFirstFailure keeps the reason of the first loss of all.
void SLDModelG_ProductStructureConverter::PartLeftEmpty (const SLDSchema_Model& theModel, const std::string& theReason)
{
    if (myFirstFailure.empty()) {
        myFirstFailure = theReason;
    }
    // The size before the push_back is the position the new entry will take: the first loss gets
    // 0, the second 1. VisitEnter relies on this index to find the entry.
    if (myLeftEmptyIndex.emplace (&theModel, myLeftEmpty.size()).second) {
        myLeftEmpty.push_back (LeftEmpty { theReason, {}, 0 });
    }
}

void SLDModelG_ProductStructureConverter::TellLeftEmpty() const
{
    // A part the structure places but whose file gives nothing is content
    // the user expects and does not get: an ERROR, which the converter
    // counts as lost, after the walk, when every instance of it is known.
    for (const LeftEmpty& aLoss : myLeftEmpty) {
        std::ostringstream anInstances;
        for (size_t i = 0; i < aLoss.myInstances.size(); ++i) {
            anInstances << (i == 0 ? "" : ", ") << Name (aLoss.myInstances[i]);
        }
        if (aLoss.myNbMore > 0) {
            anInstances << " and " << aLoss.myNbMore << " more";
        }
        // Chooses between singular and plural. Names A and B with myNbMore at 3 read "in the
        // instances A, B and 3 more"; A alone reads "in the instance A".
        const bool isOne = aLoss.myInstances.size() == 1 && aLoss.myNbMore == 0;
        if (aLoss.myInstances.empty()) {
            VELTO_LOG_ERROR ("SolidWorks reader: " << aLoss.myReason << "; its part is left empty");
        } else {
            VELTO_LOG_ERROR ("SolidWorks reader: " << aLoss.myReason << "; its part is left empty in the instance" << (isOne ? " " : "s ")
                                                   << anInstances.str());
        }
    }
}

// Gives the path where the file of a stored path is expected: first its bare name in the root
// file's folder, then its stored sub-folders below that folder. The second candidate is returned
// untested, so callers pass the result to FindExistingFile.
Base_UTF16String SLDModelG_ProductStructureConverter::GetCurrentPath (const std::string& theStoredPath, bool theIsAssembly) const
{
    const Base_UTF16String aFolder = Folder();
    const Base_UTF16String aStored = Name (theStoredPath);
    Base_UTF16String       aFirst  = aFolder;
    aFirst += Base_UTF16String ("/");
    // FileName is applied to the replacement as well, so one stored with folders contributes just
    // its last part and the search stays in aFolder.
    aFirst += SLDRM_ParserHelper::FileName (ApplyPathReplaces (myModel->PathReplaces(), SLDRM_ParserHelper::FileName (aStored)));
    if (FindExistingFile (aFirst, theIsAssembly, aFolder)) {
        return aFirst;
    }
    // The stored sub-folders, taken relative to the root file's folder: the
    // root's folder as long as it is, whatever the stored text there.
    const SLDSchema_Model* aRoot = dynamic_cast<const SLDSchema_Model*> (myModel->Entity (myModel->RootId()).get());
    if (!aRoot || !aRoot->file) {
        return aFirst;
    }
    const Base_UTF16String aRootPath = Name (aRoot->file->path);
    // The skip is the length of the root's stored folder. With the root stored as
    // "C:\work\top.sldasm" it is 8, so "D:\jobs\sub\a.sldprt" leaves "sub\a.sldprt", although the
    // skipped texts differ.
    const size_t           aSkip     = aRootPath.Length() - SLDRM_ParserHelper::FileName (aRootPath).Length();
    // The length test matters because substr throws when the start lies past the end; a stored
    // path that short gives an empty relative path.
    const Base_UTF16String aRelative (aSkip < aStored.Length() ? aStored.String().substr (aSkip) : Base_UTF16String::StringType());
    const Base_UTF16String aName = SLDRM_ParserHelper::FileName (aRelative);
    Base_UTF16String       aSecond = aFolder;
    aSecond += Base_UTF16String ("/");
    aSecond += SLDModelG_ProductStructureConverterInside (aRelative.String().substr (0, aRelative.Length() - aName.Length()));
    aSecond += SLDRM_ParserHelper::FileName (ApplyPathReplaces (myModel->PathReplaces(), aName));
    return aSecond;
}

// Looks for the file under the given name, then with the usual extension in lower and upper case.
// thePath is changed in place: separators become "/", on success it is the name found, on failure
// the last variant tried.
bool SLDModelG_ProductStructureConverter::FindExistingFile (Base_UTF16String&       thePath,
                                                            bool                    theIsAssembly,
                                                            const Base_UTF16String& theFolder)
{
    for (Base_UTF16String::CharType& aChar : thePath.String()) {
        if (aChar == '\\') {
            aChar = '/';
        }
    }
    if (SLDModelG_ProductStructureConverterExists (thePath, theFolder)) {
        return true;
    }
    Base_UTF16String anExtension;
    Base_Helper::Extension (thePath, anExtension);
    // The variants carry no dot, so the stem has to keep it: "axle.SldPrt" with the extension
    // "SldPrt" leaves "axle.", and the first variant is "axle.sldprt".
    const Base_UTF16String::StringType aStem = thePath.String().substr (0, thePath.Length() - anExtension.Length());
    // Both spellings are tried because they are different files on a file system that tells case
    // apart.
    for (const char* aVariant : { theIsAssembly ? "sldasm" : "sldprt", theIsAssembly ? "SLDASM" : "SLDPRT" }) {
        thePath = Base_UTF16String (aStem) + Base_UTF16String (aVariant);
        if (SLDModelG_ProductStructureConverterExists (thePath, theFolder)) {
            return true;
        }
    }
    return false;
}

// A single lookup, not a chain: with a to b and b to c in the table, a gives b. A name without an
// entry comes back unchanged.
Base_UTF16String SLDModelG_ProductStructureConverter::ApplyPathReplaces (const SLDBase_Model::PathReplaceMap& theTable,
                                                                         const Base_UTF16String&              theName)
{
    const SLDBase_Model::PathReplaceMap::const_iterator aReplaced = theTable.find (theName);
    return aReplaced == theTable.end() ? theName : aReplaced->second;
}

// Adds the replacements stored in a sub-assembly's own file to the table of the document. That
// table is shared, so they then apply to every later lookup and not just to the parts below this
// sub-assembly.
void SLDModelG_ProductStructureConverter::MergePathReplaces (const SLDSchema_Model& theModel)
{
    if (!theModel.file) {
        return;
    }
    Base_UTF16String aPath = GetCurrentPath (theModel.file->path, true);
    if (!FindExistingFile (aPath, true, Folder())) {
        return;
    }
    // A damaged sub-assembly file costs its replacements, not the assembly:
    // its structure comes from the top file.
    std::string aReason;
    try {
        const std::unique_ptr<SLDUtils_Storage> aStorage = SLDUtils_Storage::CreateStorage (aPath);
        for (const SLDBase_Model::PathReplaceMap::value_type& aReplace : SLDRM_ParserHelper::GetPathReplaces (aStorage)) {
            // Assignment overwrites: when two files replace the same name, the one merged last
            // wins.
            myModel->PathReplaces()[aReplace.first] = aReplace.second;
        }
        // Leaves on success, so the warning at the end is reached only from one of the handlers.
        return;
    } catch (const Base_Exception& theException) {
        aReason = theException.What().ToUTF8().Data();
    } catch (const Standard_Failure& theFailure) {
        aReason = theFailure.GetMessageString();
    } catch (const std::exception& theException) {
        aReason = theException.what();
    }
    VELTO_LOG_WARNING ("SolidWorks reader: the file of sub-assembly " << Name (theModel.name) << " (" << Name (theModel.file->path) << ") "
                                                                      << aPath << " cannot be opened (" << aReason
                                                                      << "); its path replacements are not read");
}

void SLDModelG_ProductStructureConverter::SetColor (const std::string& theName, TargetHandle& theTarget)
{
    // No model has been entered yet, so there is no table to look in.
    if (myColors.empty()) {
        return;
    }
    const ColorMap::const_iterator aColor = myColors.back()->find (theName);
    if (aColor == myColors.back()->end()) {
        return;
    }
    myBuilder.SetAppearance (theTarget, myTarget.Impl()->AppearanceRepository().Insert (aColor->second));
}

// Places the instance by the stored matrix. Numbers that cannot be used give a warning and leave
// the instance without a transformation; the conversion goes on.
void SLDModelG_ProductStructureConverter::SetTransform (const SLDSchema_Reference& theReference, TargetHandle& theTarget)
{
    const std::vector<double>& t = theReference.transform;
    // The highest index read is 14, the third translation value, so a sixteenth number may be
    // absent.
    if (t.size() < 15) {
        VELTO_LOG_WARNING ("SolidWorks reader: the placement of component " << Name (theReference.name) << " holds " << t.size()
                                                                            << " numbers, 15 are needed; it is not placed");
        return;
    }
    for (size_t i = 0; i < 15; ++i) {
        // This has to come before the matrix is built: NaN makes ordered comparisons false, so a
        // determinant compared with a lower limit would not reject it.
        if (!std::isfinite (t[i])) {
            VELTO_LOG_WARNING ("SolidWorks reader: the placement of component " << Name (theReference.name)
                                                                                << " holds a value that is not finite; it is not placed");
            return;
        }
    }
    // A 4 by 4 matrix stored column by column; the last row is not read.
    gp_Trsf aTrsf;
    try {
        // SetValues takes rows while the numbers are stored by columns, hence the steps of four:
        // t[0], t[4], t[8] and the translation t[12] form the first row.
        aTrsf.SetValues (t[0], t[4], t[8], t[12], t[1], t[5], t[9], t[13], t[2], t[6], t[10], t[14]);
    } catch (const Standard_Failure&) {
        VELTO_LOG_WARNING ("SolidWorks reader: the placement of component " << Name (theReference.name)
                                                                            << " is singular; it is not placed");
        return;
    }
    // Tests the stored numbers and not aTrsf, because SetValues has already made the matrix
    // orthogonal there and a shear would no longer show.
    if (!Algo_Transform::IsSimilarity (gp_Mat (t[0], t[4], t[8], t[1], t[5], t[9], t[2], t[6], t[10]))) {
        VELTO_LOG_WARNING ("SolidWorks reader: the placement of component " << Name (theReference.name)
                                                                            << " shears or stretches it; the nearest rotation is applied instead");
    }
    // Only the translation carries a length. With the default coefficient of 1000, a stored 0.25
    // becomes 250.
    const double aUnit = myParameters.Impl()->myLengthCoefficient;
    const gp_Vec aTranslation (t[12] * aUnit, t[13] * aUnit, t[14] * aUnit);
    // Finite numbers can still overflow in the product: 1e306 times 1000 is beyond the range of a
    // double and becomes infinite.
    if (!std::isfinite (aTranslation.X()) || !std::isfinite (aTranslation.Y()) || !std::isfinite (aTranslation.Z())) {
        VELTO_LOG_WARNING ("SolidWorks reader: the placement of component " << Name (theReference.name)
                                                                            << " moves it out of reach; it is not placed");
        return;
    }
    // Replaces the unscaled translation that SetValues stored, and keeps the rotation and the
    // scale.
    aTrsf.SetTranslationPart (aTranslation);
    // An instance that stays where it is gets no transformation at all.
    if (!Algo_Transform::IsIdentity (aTrsf)) {
        myBuilder.SetTransformation (theTarget, aTrsf);
    }
}

} // namespace internal
} // namespace velto
