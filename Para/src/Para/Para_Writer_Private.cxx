#include <Para_Writer_Private.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_NoAssignment.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Formatter.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_WMDriver.hxx>
#include <ParaMSchema.hxx>
#include <ParaModelXDEWG_BRepRepresentationConverter.hxx>
#include <ParaModelXDEWG_SceneGraphConverter.hxx>
#include <ParaModelXDEWG_SceneGraphConverterHelper.hxx>
#include <ParaModelXDEWG_SceneGraphVisitorWithConverter.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>
#include <ParaWGTopo_Helper.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <ParaWG_ModelAppender.hxx>
#include <ParaWG_ParallelFor.hxx>

#include <Standard_CLocaleSentry.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfTransient.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace Para_Writer_PrivateLocal {

Para_Writer_Private::DriverTable* MakeTable()
{
    Para_Writer_Private::DriverTable* aTable = new Para_Writer_Private::DriverTable();
    ParaMSchema::AddDrivers (*aTable);
    return aTable;
}

//! Runs the scene-graph visitor over what is transferred.
class VisitorApplier : public Base_NoAssignment
{
public:
    virtual ~VisitorApplier() {}
    virtual void Apply (ModelData_Model::ElementVisitor& theVisitor) const = 0;
};

//! The whole model: the filter acts through the part list only.
class SceneGraphVisitorApplier : public VisitorApplier
{
public:
    explicit SceneGraphVisitorApplier (const ModelData_Model& theModel) : myModel (theModel) {}
    void Apply (ModelData_Model::ElementVisitor& theVisitor) const override { myModel.Accept (theVisitor); }

private:
    const ModelData_Model& myModel;
};

//! One part alone.
class PartVisitorApplier : public VisitorApplier
{
public:
    explicit PartVisitorApplier (const ModelData_Part& thePart) : myPart (thePart) {}
    void Apply (ModelData_Model::ElementVisitor& theVisitor) const override { myPart.Accept (theVisitor); }

private:
    const ModelData_Part& myPart;
};

//! For each part, the largest scale it is placed at in the model, through
//! the transformations of the instances above it.
typedef std::unordered_map<ModelData_Part, double, ModelData_BaseObjectHash> PartScales;

//! The part's B-rep, or one built from its polygons when it has only those;
//! the part itself is left as it is.
ModelData_BRepRepresentation BRepOf (const ModelData_Part& thePart, const Para_WriterParameters& theParameters, const PartScales& theScales)
{
    const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
    if (!aBRep.IsNull() || thePart.Impl() == nullptr) {
        return aBRep;
    }
    const ModelData_Representation aSource = thePart.Impl()->Representation (theParameters.Impl()->myRepresentationSelector);
    if (aSource.IsNull() || aSource.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
        return aBRep;
    }
    // The body is written in the part's coordinates and scaled by its
    // placements: its triangles are judged at the largest size it is placed
    // at, as a writer that places the mesh before it makes faces judges
    // them (a mesh in inches lost faces of 4.6e-7 mm2 that every other
    // writer keeps). Placed smaller, it keeps the faces it has in its own
    // size.
    const PartScales::const_iterator aScale = theScales.find (thePart);
    ModelData_BRepRepresentation     aMade ((ModelData_BaseObject::initialized()));
    aMade.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (static_cast<const ModelData_PolyRepresentation&> (aSource),
                                                                         aScale == theScales.end() ? 1. : std::max (aScale->second, 1.)));
    return aMade;
}

//! The scales of the parts of theModel, walked occurrence by occurrence
//! where one of theParts has no B-rep but a representation to build one
//! of; empty otherwise (a model of B-rep is not walked).
PartScales ScalesOf (const ModelG_WriterHelper::NamedPartList& theParts, const ModelData_Model& theModel,
                     const Para_WriterParameters& theParameters)
{
    PartScales aScales;
    bool       hasMesh = false;
    for (const ModelG_WriterHelper::NamedPart& aPart : theParts) {
        hasMesh = hasMesh
               || (aPart.first.BRepRepresentation().IsNull() && aPart.first.Impl() != nullptr
                   && !aPart.first.Impl()->Representation (theParameters.Impl()->myRepresentationSelector).IsNull());
    }
    if (!hasMesh) {
        return aScales;
    }
    class Walker : public ModelData_Model::VoidElementVisitor
    {
    public:
        explicit Walker (PartScales& theScales) : myScales (theScales), myStack (1, 1.) {}
        void operator() (const ModelData_Part& thePart) override
        {
            double& aScale = myScales.emplace (thePart, 0.).first->second;
            aScale         = std::max (aScale, myStack.back());
        }
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            const double aScale =
                theInstance.HasTransformation() ? std::abs (static_cast<const gp_Trsf&> (theInstance.Transformation()).ScaleFactor()) : 1.;
            myStack.push_back (myStack.back() * aScale);
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override { myStack.pop_back(); }

    private:
        PartScales&         myScales;
        std::vector<double> myStack;
    } aWalker (aScales);
    theModel.Accept (aWalker);
    return aScales;
}

//! Every node reachable from theNode loses its references: nodes the written
//! model does not hold would otherwise keep each other alive.
void Release (const opencascade::handle<ParaBase_Entity>& theNode)
{
    class Collector : public ParaBase_CombinedEntityVisitor
    {
    public:
        using ParaBase_CombinedEntityVisitor::DoVisit;
        bool DoVisit (const ParaBase_Entity& theEntity) override
        {
            Nodes.emplace_back (const_cast<ParaBase_Entity*> (&theEntity));
            return true;
        }
        std::vector<opencascade::handle<ParaBase_Entity>> Nodes;
    } aCollector;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theNode), aCollector);
    for (const opencascade::handle<ParaBase_Entity>& aNode : aCollector.Nodes) {
        aNode->ClearReferences();
    }
}

template <typename F>
void ForEachBody (const opencascade::handle<Standard_Transient>& theNode, F theFunction)
{
    if (const opencascade::handle<ParaBase_Entity> aNode = opencascade::handle<ParaBase_Entity>::DownCast (theNode)) {
        theFunction (aNode);
    } else if (const opencascade::handle<TColStd_HArray1OfTransient> anArray = opencascade::handle<TColStd_HArray1OfTransient>::DownCast (theNode)) {
        for (int i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            if (const opencascade::handle<ParaBase_Entity> anElement = opencascade::handle<ParaBase_Entity>::DownCast (anArray->Value (i))) {
                theFunction (anElement);
            }
        }
    }
}

bool DoTransfer (const ModelG_WriterHelper::NamedPartList& theParts,
                 const PartScales&                         theScales,
                 const VisitorApplier&                     theApplier,
                 std::shared_ptr<ParaBase_Model>&          theResult,
                 Base_ProgressStatus&                      theStatus,
                 const Para_WriterParameters&              theParameters,
                 const std::shared_ptr<Base_RWInfo>&       theRWInfo)
{
    const std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (theParameters.TargetParasolidVersion());
    theResult                                    = aModel;
    aModel->Header()->Application                = theParameters.OriginatingSystem().ToExtendedString();

    const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext> aShared (new ParaWGTopo_SharedGeneratorContext());
    aShared->myParameters = theParameters;
    aShared->CreateDefinitions();

    const size_t       aNbParts = theParts.size();
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbParts));
    ParaModelXDEWG_SceneGraphConverter::ResultMap aResults;
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope aPartScope (aScope, 1.f);
        // Asked to stop (Ctrl+C): the parts left are not converted.
        if (theStatus.WasCanceled()) {
            return;
        }
        const ModelData_Part&                   aPart = theParts[i].first;
        opencascade::handle<Standard_Transient> aResult;
        try {
            const ModelData_BRepRepresentation aBRep = BRepOf (aPart, theParameters, theScales);
            if (!aBRep.IsNull()) {
                ParaModelXDEWG_BRepRepresentationConverter::Convert (aBRep, theParts[i].second, aShared, theRWInfo, theStatus, aResult);
            }
        } catch (const Standard_Failure& anError) {
            // The other parts are still written.
            VELTO_LOG_ERROR ("Exception caught during converting part " << Base_UTF16String (theParts[i].second) << ": " << anError.GetMessageString());
            aResult.Nullify();
        } catch (const std::exception& anError) {
            VELTO_LOG_ERROR ("Exception caught during converting part " << Base_UTF16String (theParts[i].second) << ": " << anError.what());
            aResult.Nullify();
        }
        aResults.insert (std::make_pair (aPart, aResult));
    };
    ParaWG_ParallelFor (aNbParts, theParameters.Impl()->myConcurrency, aConvert);
    if (theStatus.WasCanceled()) {
        theResult.reset();
        return false;
    }

    ParaModelXDEWG_SceneGraphConverter             aConverter (aResults, *aShared);
    ParaModelXDEWG_SceneGraphVisitorWithConverter  aVisitor (aConverter);
    theApplier.Apply (aVisitor);

    const ParaModelXDEWG_SceneGraphConverter::RootList& aRoots = aConverter.Roots();
    opencascade::handle<ParaBase_Entity>                aRoot;
    if (aRoots.size() == 1) {
        aRoot = aRoots.front();
    } else if (aRoots.size() > 1) {
        bool hasAssembly = false;
        for (const opencascade::handle<ParaBase_Entity>& aNode : aRoots) {
            hasAssembly = hasAssembly || aNode->IsKind (STANDARD_TYPE (ASSEMBLY));
        }
        if (hasAssembly) {
            const opencascade::handle<ASSEMBLY>                 anAssembly = ParaModelXDEWG_SceneGraphConverterHelper::CreateAssembly();
            ParaModelXDEWG_SceneGraphConverterHelper::ChainEnds anEnds;
            for (const opencascade::handle<ParaBase_Entity>& aNode : aRoots) {
                ParaModelXDEWG_SceneGraphConverterHelper::AppendToAssembly (anAssembly, aNode, &anEnds);
            }
            aRoot = anAssembly;
        } else {
            const opencascade::handle<POINTER_LIS_BLOCK> aBlock = new POINTER_LIS_BLOCK();
            aBlock->n_entries                                   = static_cast<int> (aRoots.size());
            for (const opencascade::handle<ParaBase_Entity>& aNode : aRoots) {
                aBlock->entries.emplace_back (aNode);
            }
            aRoot = aBlock;
        }
    }
    if (!aRoot.IsNull()) {
        ParaWGTopo_Helper::ConnectAttrChainsAndAssignIds (aRoot);
        ParaWG_ModelAppender anAppender (aModel);
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aRoot), anAppender);
    }
    // Bodies of parts the product structure did not reach stay out of the
    // file.
    for (const auto& aResult : aResults) {
        ForEachBody (aResult.second, [&aModel] (const opencascade::handle<ParaBase_Entity>& theBody) {
            int aTag = 0;
            if (!aModel->FindNumber (theBody, aTag)) {
                Release (theBody);
            }
        });
    }
    return !aRoot.IsNull();
}

//! The path as ASCII text for the header, "?" for other characters, with
//! "/" for every "\".
std::string HeaderText (const TCollection_ExtendedString& thePath)
{
    std::string aText;
    aText.reserve (static_cast<size_t> (thePath.Length()));
    for (int i = 1; i <= thePath.Length(); ++i) {
        const Standard_ExtCharacter aChar = thePath.Value (i);
        aText.push_back (aChar == '\\' ? '/' : (aChar < 0x80 ? static_cast<char> (aChar) : '?'));
    }
    return aText;
}

bool HasNodes (const std::shared_ptr<ParaBase_Model>& theModel)
{
    return theModel && theModel->NbSlots() > 1;
}

} // namespace Para_Writer_PrivateLocal

Para_Writer_Private::Para_Writer_Private()
{
    ParaBase_Helper::InitStatic();
}

Para_Writer_Private::~Para_Writer_Private()
{
    myModel.reset();
}

bool Para_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // Assemblies alone would still make a file, of empty ASSEMBLY nodes:
    // it would hold no shape of the model. Nor is an earlier transfer's
    // model written instead.
    if (!ModelG_WriterHelper::HasPartWithShape (theModel)) {
        myModel.reset();
        VELTO_LOG_ERROR ("XT writer: the model holds no shape this format can write (no part has a B-rep or a mesh)");
        return false;
    }
    bool isDone = false;
    // The bodies are written without the model's layers (here, not in the
    // conversion that the JT writer also runs for its XT segments).
    ModelG_WriterHelper::ReportLostLayers (theModel, "XT writer");
    try {
        isDone = Transfer (theModel, theFilter, myModel, ProgressStatus(), myParameters, RWInfo());
    } catch (const Standard_Failure& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.GetMessageString());
        return false;
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: " << anError.what());
        return false;
    }
    if (!isDone && !ProgressStatus().WasCanceled()) {
        VELTO_LOG_ERROR ("XT writer: the model holds no shape this format can write (no part has a B-rep or a mesh)");
    }
    return isDone;
}

bool Para_Writer_Private::Transfer (const ModelData_Model&                   theModel,
                                    const ModelData_SceneGraphElementFilter& theFilter,
                                    std::shared_ptr<ParaBase_Model>&         theResult,
                                    Base_ProgressStatus&                     theStatus,
                                    const Para_WriterParameters&             theParameters,
                                    const std::shared_ptr<Base_RWInfo>&      theRWInfo)
{
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
    const Para_Writer_PrivateLocal::SceneGraphVisitorApplier anApplier (theModel);
    return Para_Writer_PrivateLocal::DoTransfer (aParts, Para_Writer_PrivateLocal::ScalesOf (aParts, theModel, theParameters), anApplier,
                                                 theResult, theStatus, theParameters, theRWInfo);
}

bool Para_Writer_Private::Transfer (const ModelData_Model&              theModel,
                                    std::shared_ptr<ParaBase_Model>&    theResult,
                                    const Para_WriterParameters&        theParameters,
                                    const std::shared_ptr<Base_RWInfo>& theRWInfo)
{
    Base_ProgressStatus aStatus;
    return Transfer (theModel, ModelData_SceneGraphElementAnyFilter(), theResult, aStatus, theParameters, theRWInfo);
}

bool Para_Writer_Private::Transfer (const ModelData_Part&               thePart,
                                    const TCollection_ExtendedString&   theName,
                                    std::shared_ptr<ParaBase_Model>&    theResult,
                                    Base_ProgressStatus&                theStatus,
                                    const Para_WriterParameters&        theParameters,
                                    const std::shared_ptr<Base_RWInfo>& theRWInfo)
{
    ModelG_WriterHelper::NamedPartList aParts;
    aParts.emplace_back (thePart, theName);
    const Para_Writer_PrivateLocal::PartVisitorApplier anApplier (thePart);
    return Para_Writer_PrivateLocal::DoTransfer (aParts, Para_Writer_PrivateLocal::PartScales(), anApplier, theResult, theStatus,
                                                 theParameters, theRWInfo);
}

bool Para_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModel) {
        VELTO_LOG_ERROR ("Nothing to write: no model was transferred");
        return false;
    }
    return WriteFile (myModel, thePath.ToExtendedString(), &ProgressStatus());
}

bool Para_Writer_Private::WriteFile (std::ostream& theStream)
{
    return WriteFile (theStream, true);
}

bool Para_Writer_Private::WriteFile (std::ostream& theStream, bool theIsBinary)
{
    return WriteFile (theStream, theIsBinary, false);
}

bool Para_Writer_Private::WriteFile (std::ostream& theStream, bool theIsBinary, bool theSkipHeader)
{
    return WriteFile (myModel, theStream, theIsBinary, theSkipHeader, true);
}

bool Para_Writer_Private::WriteFile (const std::shared_ptr<ParaBase_Model>& theModel,
                                     std::ostream&                          theStream,
                                     bool                                   theIsBinary,
                                     bool                                   theSkipHeader,
                                     bool                                   theUseCLocale,
                                     const Base_ProgressStatus*             theStatus)
{
    if (!Para_Writer_PrivateLocal::HasNodes (theModel)) {
        VELTO_LOG_ERROR ("Nothing to write: the XT model holds no node");
        return false;
    }
    // The header names the format that follows it.
    theModel->Header()->Format = TCollection_ExtendedString (theIsBinary ? "binary" : "text");
    std::unique_ptr<Standard_CLocaleSentry> aLocale;
    if (theUseCLocale) {
        aLocale.reset (new Standard_CLocaleSentry());
    }
    ParaBase_Formatter aFormatter (GetDriverTable());
    aFormatter.SetStatus (theStatus);
    return aFormatter.Format (theModel, theIsBinary ? ParaBase_Formatter::FileFormat_NeutralBinary : ParaBase_Formatter::FileFormat_Text,
                              theStream, theSkipHeader);
}

bool Para_Writer_Private::WriteFile (const std::shared_ptr<ParaBase_Model>& theModel, const TCollection_ExtendedString& thePath,
                                     const Base_ProgressStatus* theStatus)
{
    namespace L = Para_Writer_PrivateLocal;
    const Base_UTF16String aPath (thePath);
    // No file at all rather than one with a header and nothing after it.
    if (!L::HasNodes (theModel)) {
        VELTO_LOG_ERROR ("Nothing to write to " << aPath << ": the XT model holds no node");
        return false;
    }
    Base_UTF16String aDir;
    if (!Base_Helper::FileDir (aPath, aDir)) {
        VELTO_LOG_ERROR ("File path " << aPath << " is invalid");
        return false;
    }
    if (!Base_Helper::CreateDir (aDir)) {
        VELTO_LOG_ERROR ("Could not create directory " << aDir);
        return false;
    }
    const std::string      aText  = L::HeaderText (thePath);
    const size_t           aSlash = aText.rfind ('/');
    const std::string      aName  = aSlash == std::string::npos ? aText : aText.substr (aSlash + 1);
    const size_t           aDot   = aName.rfind ('.');
    ParaBase::FileHeader&  aHeader = *theModel->Header();
    aHeader.File                   = TCollection_ExtendedString (aName.c_str());
    if (aDot != std::string::npos && aDot >= 1) {
        aHeader.Key = TCollection_ExtendedString (aName.substr (0, aDot).c_str());
    }
    const bool isBinary = aDot != std::string::npos && aName.find ("_b", aDot + 1) != std::string::npos;
    bool       isDone   = false;
    {
        Base_OFStream aStream (aPath);
        if (!aStream.IsOpen()) {
            VELTO_LOG_ERROR ("Cannot create the file " << aPath);
            return false;
        }
        isDone = WriteFile (theModel, aStream.Stream(), isBinary, false, true, theStatus) && aStream.Stream().flush().good();
    }
    if (!isDone) {
        // Stopped on the way (Ctrl+C): no file, and nothing failed.
        if (!theStatus || !theStatus->WasCanceled()) {
            VELTO_LOG_ERROR ("Cannot write the file " << aPath);
        }
        DiscardOutput (aPath);
    }
    return isDone;
}

Para_Writer_Private::DriverTable& Para_Writer_Private::GetDriverTable()
{
    // Kept for the life of the process: conversions on other threads may
    // still look drivers up while static objects are destroyed.
    static DriverTable* const THE_TABLE = Para_Writer_PrivateLocal::MakeTable();
    // Filled before any thread sees it, so none finds it half filled; an
    // emptied table is filled again (the same driver objects).
    if (THE_TABLE->Size() == 0) {
        ParaMSchema::AddDrivers (*THE_TABLE);
    }
    return *THE_TABLE;
}

} // namespace internal
} // namespace velto
