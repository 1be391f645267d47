#include <FBX_ReaderImpl.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_PropertyDefaults.hxx>
#include <FBXModelG_ProductStructureConverter.hxx>
#include <FBXModelG_ProductStructureVisitorWithConverter.hxx>
#include <FBXRM_Parser.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! A material's colour or factor that holds a number that is not finite
//! ("nan", "inf" of a damaged file) would be clamped into black or white
//! without a word: such a property takes what the material would have
//! without it (its template's, or none), and the user learns it.
void FBX_ReaderImpl_CheckMaterials (FBXBase_Model& theScene)
{
    static const char* const THE_NAMES[] = { "DiffuseColor",  "DiffuseFactor",  "AmbientColor",     "AmbientFactor",     "EmissiveColor",
                                             "EmissiveFactor", "SpecularColor", "SpecularFactor", "TransparentColor", "TransparencyFactor" };
    for (size_t i = 0; i < theScene.ObjectCount(); ++i) {
        FBXBase_Object* aMaterial = theScene.Object (i);
        if (!aMaterial || aMaterial->GetKind() != FBXBase_Object::MaterialKind) {
            continue;
        }
        for (const char* aName : THE_NAMES) {
            FBXBase_Property* anOwn = aMaterial->Properties().Find (aName);
            if (!anOwn || std::all_of (anOwn->Values().begin(), anOwn->Values().end(), [] (const FBXBase_Value& theValue) {
                    return !theValue.IsNumber() || std::isfinite (theValue.AsDouble());
                })) {
                continue;
            }
            VELTO_LOG_WARNING ("FBX: material \"" << aMaterial->Name() << "\": \"" << aName
                                                 << "\" holds a number that is not finite; the material keeps its default");
            const FBXBase_Property*    anInherited = nullptr;
            const std::string          aTemplate   = aMaterial->TemplateName();
            if (const FBXBase_PropertySet* aSet = theScene.Template (aTemplate)) {
                anInherited = aSet->Find (aName);
            }
            if (!anInherited) {
                if (const FBXBase_PropertySet* aDefaults = FBXBase_PropertyDefaults::Template (aTemplate)) {
                    anInherited = aDefaults->Find (aName);
                }
            }
            if (anInherited) {
                anOwn->Values() = anInherited->Values();
            } else {
                anOwn->Values().clear();
            }
        }
    }
}

//! The model holds no lights nor cameras, and the reader reads meshes and
//! lines alone: a scene's others are told once per kind, with their number
//! and the name of the first, the nodes that place them staying as empty
//! nodes. Lights and cameras change no shape; NURBS curves, surfaces and
//! patches are geometry the user sees, so their loss is an error.
void FBX_ReaderImpl_TellUnread (const FBXBase_Model& theScene)
{
    const struct
    {
        const char* myKind;
        bool (*myIsOfKind) (FBXBase_NodeAttribute::AttributeType);
        bool myIsGeometry;
    } THE_KINDS[] = {
        { "light", [] (FBXBase_NodeAttribute::AttributeType theType) { return theType == FBXBase_NodeAttribute::eLight; }, false },
        { "camera",
          [] (FBXBase_NodeAttribute::AttributeType theType) {
              return theType == FBXBase_NodeAttribute::eCamera || theType == FBXBase_NodeAttribute::eCameraStereo;
          },
          false },
        { "NURBS curve", [] (FBXBase_NodeAttribute::AttributeType theType) { return theType == FBXBase_NodeAttribute::eNurbsCurve; }, true },
        { "NURBS surface",
          [] (FBXBase_NodeAttribute::AttributeType theType) {
              return theType == FBXBase_NodeAttribute::eNurbs || theType == FBXBase_NodeAttribute::eNurbsSurface
                     || theType == FBXBase_NodeAttribute::eTrimNurbsSurface;
          },
          true },
        { "patch", [] (FBXBase_NodeAttribute::AttributeType theType) { return theType == FBXBase_NodeAttribute::ePatch; }, true },
    };
    for (const auto& aKind : THE_KINDS) {
        size_t      aNb = 0;
        std::string aFirst;
        for (size_t i = 0; i < theScene.ObjectCount(); ++i) {
            const FBXBase_Object* anObject = theScene.Object (i);
            if (anObject && anObject->GetKind() == FBXBase_Object::AttributeKind
                && aKind.myIsOfKind (static_cast<const FBXBase_NodeAttribute*> (anObject)->GetAttributeType())) {
                if (aNb++ == 0) {
                    aFirst = anObject->Name();
                }
            }
        }
        const std::string aFirstText = aFirst.empty() ? std::string() : ", the first \"" + aFirst + "\"";
        if (aNb > 0 && aKind.myIsGeometry) {
            VELTO_LOG_ERROR ("FBX: " << aNb << " " << aKind.myKind << "(s) of the scene are left out" << aFirstText
                                     << ": the reader reads meshes and lines");
        } else if (aNb > 0) {
            VELTO_LOG_WARNING ("FBX: " << aNb << " " << aKind.myKind << "(s) of the scene are not read" << aFirstText);
        }
    }
}

} // namespace

FBX_ReaderImpl::FBX_ReaderImpl()
{}

FBX_ReaderImpl::~FBX_ReaderImpl()
{}

bool FBX_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    FBXRM_Parser aParser (myProgressStatus, myParameters.Impl()->myConcurrency);
    return keep (aParser.Parse (thePath), thePath);
}

bool FBX_ReaderImpl::ReadData (const char* theData, size_t theSize, const Base_UTF16String& thePath, bool theIsFileMapping)
{
    FBXRM_Parser aParser (myProgressStatus, myParameters.Impl()->myConcurrency);
    return keep (aParser.Parse (theData, theSize, theIsFileMapping), thePath);
}

bool FBX_ReaderImpl::keep (const std::shared_ptr<FBXBase_Model>& theModel, const Base_UTF16String& thePath)
{
    if (!theModel) {
        return false;
    }
    myModel = theModel;
    // Textures are looked for beside the file only.
    Base_UTF16String aFolder;
    Base_Helper::FileDir (thePath, aFolder);
    myTextureFolder = aFolder.IsEmpty() ? Base_UTF16String (".") : aFolder;
    return true;
}

void FBX_ReaderImpl::TakeOuterParameters (const Base_ReaderParameters& theOuter, const Base_ProgressStatus& theStatus)
{
    const double aCentimetre = FBX_ReaderParameters().LengthCoefficient();
    static_cast<Base_ReaderParametersImpl&> (*myParameters.Impl()) = *theOuter.Impl();
    myParameters.Impl()->myLengthCoefficient = aCentimetre * theOuter.Impl()->myLengthCoefficient;
    myProgressStatus                         = theStatus;
}

double FBX_ReaderImpl::LengthFactor (const FBXBase_Model& theModel, const FBX_ReaderParameters& theParameters)
{
    const FBXBase_GlobalSettings& aSettings = theModel.GlobalSettings();
    const double                  aCentimetres =
        aSettings.HasUnitScaleFactor() || !aSettings.HasOriginalUnitScaleFactor() ? aSettings.UnitScaleFactor()
                                                                                  : aSettings.OriginalUnitScaleFactor();
    return aCentimetres * theParameters.LengthCoefficient();
}

bool FBX_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (!myModel) {
        return false;
    }
    return TransferScene (*myModel, myParameters, myTextureFolder, theModel);
}

bool FBX_ReaderImpl::TransferScene (FBXBase_Model&              theScene,
                                    const FBX_ReaderParameters& theParameters,
                                    const Base_UTF16String&     theTextureFolder,
                                    ModelData_Model&            theModel)
{
    const double             aFactor = LengthFactor (theScene, theParameters);
    // The model is Z up: a scene of other axes is turned to it once, here.
    const FBXBase_AxisSystem aTarget = FBXBase_AxisSystem::ZUpRightHanded();
    // A left-handed one leaves the vertices to be mirrored.
    const bool isMirrored = theScene.GlobalSettings().GetAxisSystem() != aTarget && aTarget.ConvertScene (theScene);
    FBX_ReaderImpl_CheckMaterials (theScene);
    FBX_ReaderImpl_TellUnread (theScene);
    FBXModelG_ProductStructureConverter            aConverter (aFactor, theTextureFolder);
    aConverter.SetMirrored (isMirrored);
    FBXModelG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    aVisitor.Visit (theScene.RootNode());
    aConverter.TellHidden();
    aConverter.TellMissingTextures (theScene.FormatName());
    // Several imports fill one model: the scene joins what is there.
    theModel.AddRoot (aConverter.Root());
    return true;
}

} // namespace internal
} // namespace velto
