/*
 * Splits a scene graph into one JT file per part node and, with a builder, grows a model of the
 * structure alongside. For a node the walker uses Map to get a target, VisitEnter to open it and
 * VisitLeave to close it; each VisitEnter for a node pushes one leave type, which VisitLeave pops
 * to undo just that step. Part files are written in Map, not on entering the part. A childless
 * partition names an external file, which is read on the spot and walked by a new saver that
 * shares the context but has a longer file chain.
 */
#include <JTModelXDEG_BasePartSaver.hxx>

#include <JTModelXDEG_LSGGraphElementVisitorWithMapper.hxx>
#include <JTModelXDEG_PartSaver.hxx>
#include <JTModelXDEG_PartSaverWithModelBuilder.hxx>
#include <JTModelXDEG_SceneGraphElementProvider.hxx>

#include <JTBase_Model.hxx>
#include <JTBase_Tools.hxx>
#include <JTWGTopo_ModelBuilder.hxx>
#include <JT_Reader.hxx>
#include <JT_Reader_Private.hxx>
#include <JT_Writer_Private.hxx>

#include <Base_Logger.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <ModelG_SGEBuilder.hxx>

#include <cstdint>

namespace velto {
namespace internal {

// Returns a null element for an unknown name. The key is the file name as the partition node
// spells it, not the resolved path.
ModelData_SceneGraphElement JTModelXDEG_PartSaverContext::FindTarget (const TCollection_ExtendedString& theName) const
{
    const auto anIt = myTargets.find (JTBase_Tools::ToUTF8 (theName));
    return anIt == myTargets.end() ? ModelData_SceneGraphElement() : anIt->second;
}

// An entry already present is kept, since emplace does not overwrite.
void JTModelXDEG_PartSaverContext::EmplaceTarget (const TCollection_ExtendedString& theName, const ModelData_SceneGraphElement& theElement)
{
    myTargets.emplace (JTBase_Tools::ToUTF8 (theName), theElement);
}

JTModelXDEG_BasePartSaver::JTModelXDEG_BasePartSaver (const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext,
                                                      const std::shared_ptr<ModelG_BaseBuilder>&           theBuilder,
                                                      const std::shared_ptr<const FileChain>&              theChain)
    : myContext (theContext), myBuilder (theBuilder), myChain (theChain), myIsInsidePart (false), myIsInsideLOD (false)
{}

// Gives a null handle for a null target or one of another type.
opencascade::handle<ModelData_ElementTarget> JTModelXDEG_BasePartSaver::AsTarget (const Target& theTarget)
{
    return opencascade::handle<ModelData_ElementTarget>::DownCast (theTarget);
}

// The stack holds plain pointers, so the graph must stay alive until its VisitLeave. Map reads the
// top entry to find names and the source model.
bool JTModelXDEG_BasePartSaver::VisitEnter (const JTDS_LSG& theLSG)
{
    myLSGs.push_back (&theLSG);
    return true;
}

void JTModelXDEG_BasePartSaver::VisitLeave (const JTDS_LSG&)
{
    myLSGs.pop_back();
}

// Without a builder, or below a range LOD, a group quietly gets no target; only a group directly
// inside a part is reported.
JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::MapGroup()
{
    if (!myBuilder || myIsInsideLOD) {
        return Target();
    }
    if (myIsInsidePart) {
        VELTO_LOG_WARNING ("Incompliant JT file structure: a group node owned by a part node. Skipped");
        return Target();
    }
    return myBuilder->CreateAssembly (TCollection_ExtendedString());
}

JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::Map (const JTE_GroupNodeElement&)
{
    return MapGroup();
}

JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::Map (const JTE_MetaDataNodeElement&)
{
    return MapGroup();
}

JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::Map (const JTE_InstanceNodeElement&)
{
    return myBuilder ? Target (myBuilder->CreateInstance (TCollection_ExtendedString())) : Target();
}

// Writes the part's file and returns the part's target whether or not that succeeds; only the file
// name property depends on the written file. Without a builder the target is null and the file is
// still written.
JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::Map (const JTE_PartNodeElement& theNode)
{
    opencascade::handle<ModelData_ElementTarget> aTarget;
    if (myBuilder) {
        aTarget = myBuilder->CreatePart (TCollection_ExtendedString());
    }
    const std::shared_ptr<JTBase_Model> aSource = myLSGs.empty() ? std::shared_ptr<JTBase_Model>() : myLSGs.back()->Model();
    const std::shared_ptr<JTBase_Model> aModel  = aSource ? JTWGTopo_ModelBuilder::CreateNewModel (*aSource, theNode) : std::shared_ptr<JTBase_Model>();
    if (!aModel) {
        return Target (aTarget);
    }
    // The path is worked out once and used for both the file and the property, so the model names
    // exactly the file that was written.
    const TCollection_ExtendedString aPath = GetFileName (theNode, aModel);
    if (!JT_Writer_Private::WriteFile (aModel, aPath, JT_WriterParameters())) {
        VELTO_LOG_ERROR ("Failed to save part file " << JTBase_Tools::ToUTF8 (aPath));
        return Target (aTarget);
    }
    if (!aTarget.IsNull()) {
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (ModelData_PropertyTable::ExternalFilenamePropertyName(), Base_UTF16String (aPath));
        const_cast<ModelData_SceneGraphElement&> (aTarget->Element()).AddProperties (aTable);
    }
    return Target (aTarget);
}

// A partition with children has its contents in this graph, so it gets no target and its children
// are walked. A childless one stands for an external file.
JTModelXDEG_BasePartSaver::Target JTModelXDEG_BasePartSaver::Map (const JTE_PartitionNodeElement& theNode)
{
    if (!theNode.Children.empty()) {
        return Target();
    }
    // A name met before gives the same element again, so its file is read and its parts are saved
    // once per context, even when no model is built.
    const ModelData_SceneGraphElement aKnown = myContext->FindTarget (theNode.FileName);
    if (!aKnown.IsNull()) {
        return new ModelData_SingleElementTarget (aKnown);
    }
    TCollection_ExtendedString aName;
    if (!myLSGs.empty()) {
        myLSGs.back()->FindName (&theNode, aName, false);
    }
    // The kind is read from the raw name, so this test must come before the suffix is removed.
    // "Bolt.part;0;0:" makes a part, "Frame.asm;0;0:" an assembly.
    const bool isPart = JTBase_Tools::ToUTF8 (aName).rfind (".part;") != std::string::npos;
    JTDS_LSG::RemoveSuffixFromName (aName);
    ModelData_SceneGraphElement anElement;
    if (isPart) {
        anElement = ModelData_Part (Base_UTF16String (aName));
    } else {
        anElement = ModelData_Assembly (Base_UTF16String (aName));
    }
    ReadExternalFile (anElement, theNode.FileName);
    // The element is recorded after its file has been walked, also when the file could not be
    // read, which saves a second attempt. While the walk is still running, a file that leads back
    // to itself is stopped by the chain in ReadExternalFile.
    myContext->EmplaceTarget (theNode.FileName, anElement);
    return new ModelData_SingleElementTarget (anElement);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_InstanceNodeElement&, const Target& theTarget, bool theIsFirst)
{
    if (!myBuilder || theTarget.IsNull()) {
        // Leave_None keeps the stack in step with VisitLeave when nothing was opened. True is
        // still returned, so parts below are reached and saved.
        return Push (Leave_None);
    }
    myBuilder->VisitEnter (AsTarget (theTarget), theIsFirst);
    return Push (Leave_Instance);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_GroupNodeElement&, const Target& theTarget, bool theIsFirst)
{
    if (!myBuilder || theTarget.IsNull() || myIsInsidePart || myIsInsideLOD) {
        return Push (Leave_None);
    }
    myBuilder->VisitEnter (AsTarget (theTarget), theIsFirst);
    return Push (Leave_Assembly);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_MetaDataNodeElement& theNode, const Target& theTarget, bool theIsFirst)
{
    // The cast selects the group overload; without it this method would call itself without end.
    return VisitEnter (static_cast<const JTE_GroupNodeElement&> (theNode), theTarget, theIsFirst);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_PartNodeElement&, const Target& theTarget, bool theIsFirst)
{
    // Both ways out push a type whose VisitLeave clears this flag again.
    myIsInsidePart = true;
    if (myBuilder && !theTarget.IsNull()) {
        myBuilder->VisitEnterPart (AsTarget (theTarget), theIsFirst);
        return Push (Leave_BuiltPart);
    }
    return Push (Leave_Part);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_PartitionNodeElement&, const Target& theTarget, bool theIsFirst)
{
    if (!myBuilder || theTarget.IsNull()) {
        return Push (Leave_None);
    }
    myBuilder->VisitEnter (AsTarget (theTarget), theIsFirst);
    return Push (Leave_Element);
}

bool JTModelXDEG_BasePartSaver::VisitEnter (const JTE_RangeLODNodeElement&, const Target&, bool)
{
    myIsInsideLOD = true;
    return Push (Leave_LOD);
}

// Closes what the matching VisitEnter opened. The builder is used without a null check because the
// four types that call it are pushed only when a builder exists.
void JTModelXDEG_BasePartSaver::VisitLeave()
{
    if (myLeaves.empty()) {
        return;
    }
    const LeaveType aType = myLeaves.back();
    myLeaves.pop_back();
    switch (aType) {
        case Leave_Element:
            myBuilder->VisitLeave();
            break;
        case Leave_Assembly:
            myBuilder->VisitLeaveAssembly();
            break;
        case Leave_Instance:
            myBuilder->VisitLeaveInstance();
            break;
        case Leave_BuiltPart:
            myBuilder->VisitLeavePart();
            myIsInsidePart = false;
            break;
        case Leave_Part:
            myIsInsidePart = false;
            break;
        case Leave_LOD:
            myIsInsideLOD = false;
            break;
        default:
            break;
    }
}

// The node's address keeps parts of equal name apart while their nodes are alive, but it differs
// from run to run. A node named "a/b" at address 4096 with the folder "/out" gives
// "/out/a_b_4096.jt".
TCollection_ExtendedString JTModelXDEG_BasePartSaver::GetFileName (const JTE_PartNodeElement& thePart, const std::shared_ptr<JTBase_Model>& theModel) const
{
    TCollection_ExtendedString aName;
    const opencascade::handle<JTDS_LSG> anLSG = theModel ? theModel->LSG() : opencascade::handle<JTDS_LSG>();
    if (!anLSG.IsNull()) {
        anLSG->FindName (&thePart, aName, true);
    }
    std::string aBase = JTBase_Tools::ToUTF8 (aName);
    for (char& aChar : aBase) {
        aChar = aChar == '/' || aChar == '\\' ? '_' : aChar;
    }
    if (aBase.empty()) {
        aBase = "unnamed_part";
    }
    const std::string aTail = "/" + aBase + "_" + std::to_string (reinterpret_cast<std::uintptr_t> (&thePart)) + ".jt";
    TCollection_ExtendedString aPath = myContext->TargetFolder.ToExtendedString();
    aPath += TCollection_ExtendedString (aTail.c_str(), Standard_True);
    return aPath;
}

// On every early return theElement simply stays empty, and the caller still places and records it.
// Without a chain no external file is read.
void JTModelXDEG_BasePartSaver::ReadExternalFile (const ModelData_SceneGraphElement& theElement, const TCollection_ExtendedString& theFileName)
{
    if (!myChain) {
        return;
    }
    std::string       aReason;
    bool              isMissing = false;
    const std::string aPath     = JTModelXDEG_SceneGraphElementProvider::Resolve (theFileName, *myChain, myContext->Directory.ToExtendedString(),
                                                                                  aReason, &isMissing);
    if (aPath.empty()) {
        JTModelXDEG_SceneGraphElementProvider::TellNotRead (theFileName, aReason, isMissing);
        return;
    }
    // The chain lists the files open above this node. If A names B and B names A, the chain holds
    // A and B when A comes up again, and the walk stops here.
    for (const std::string& aFile : myChain->Files) {
        if (aFile == aPath) {
            VELTO_LOG_WARNING ("External JT file " << aPath << " is already being read above this node; left empty");
            return;
        }
    }
    JT_Reader aReader;
    aReader.Parameters() = myContext->Parameters;
    const std::shared_ptr<JTBase_Model> aModel = aReader.ReadFile (myContext->Factory, Base_UTF16String (aPath.c_str()))
                                                   ? static_cast<const JT_Reader_Private&> (*aReader.Private()).Model()
                                                   : std::shared_ptr<JTBase_Model>();
    if (!aModel || aModel->LSG().IsNull()) {
        // The reader told why; the user must also learn which file.
        VELTO_LOG_ERROR ("Unable to read external JT file " << aPath << "; left empty");
        return;
    }
    // The chain is copied so that sibling nodes of the calling saver keep their own. The folder
    // keeps its final slash: "/data/sub/b.jt" gives "/data/sub/", and a path without a slash gives
    // an empty folder, since npos + 1 is 0.
    std::shared_ptr<FileChain> aChain = std::make_shared<FileChain> (*myChain);
    aChain->Directory                 = TCollection_ExtendedString (aPath.substr (0, aPath.find_last_of ('/') + 1).c_str(), Standard_True);
    aChain->Files.push_back (aPath);
    std::shared_ptr<ModelG_BaseBuilder> aBuilder;
    ModelData_AppearanceRepository      aRepository;
    if (myBuilder) {
        aBuilder = std::make_shared<ModelG_SGEBuilder> (theElement, aRepository);
    }
    // The walk ends before this call returns, so the local model and repository live long enough
    // for it.
    SaveParts (*aModel->LSG(), myContext, aBuilder, aChain);
}

void JTModelXDEG_BasePartSaver::SaveParts (const JTDS_LSG&                                      theLSG,
                                           const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext,
                                           const std::shared_ptr<ModelG_BaseBuilder>&           theBuilder,
                                           const std::shared_ptr<const FileChain>&              theChain)
{
    if (theBuilder) {
        JTModelXDEG_PartSaverWithModelBuilder                                               aSaver (theContext, theBuilder, theChain);
        JTModelXDEG_LSGGraphElementVisitorWithMapper<JTModelXDEG_PartSaverWithModelBuilder> aWalker (aSaver);
        theLSG.Accept (aWalker);
    } else {
        JTModelXDEG_PartSaver                                               aSaver (theContext, theChain);
        JTModelXDEG_LSGGraphElementVisitorWithMapper<JTModelXDEG_PartSaver> aWalker (aSaver);
        theLSG.Accept (aWalker);
    }
}

} // namespace internal
} // namespace velto
