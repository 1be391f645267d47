/*
 * Joins the document walk to the converter. Enter calls and VisitPart go through Find, which looks
 * the label up in myTargets and has the converter make a target only when there is none; the
 * target then goes to the converter's visit call with the flag that tells new from known. The
 * leave calls read the same map, so they rely on the enter call for that label having come first.
 */
#include <ModelXDE_DocumentVisitorWithConverter.hxx>

#include <NCollection_IncAllocator.hxx>

namespace velto {
namespace internal {

// The converter is kept by reference and must outlive the visitor. Both should serve a single
// conversion, since the remembered targets belong to the converter's builder.
ModelXDE_DocumentVisitorWithConverter::ModelXDE_DocumentVisitorWithConverter (ModelXDE_DocumentConverter& theConverter)
: myTargets (0, BaseXDE_LabelHash(), BaseXDE_LabelEqual(),
             NCollection_StdAllocator<std::pair<const TDF_Label, TargetHandle> > (new NCollection_IncAllocator (24600))),
  myConverter (theConverter)
{}

ModelXDE_DocumentVisitorWithConverter::~ModelXDE_DocumentVisitorWithConverter()
{}

// Kind selects the Map overload at compile time. The map's key is the label alone, so a label must
// be asked for with the same Kind each time, or it would get the target of the other kind.
template <typename Kind>
ModelXDE_DocumentVisitorWithConverter::TargetHandle ModelXDE_DocumentVisitorWithConverter::Find (const TDF_Label& theLabel,
                                                                                                 bool&            theIsNew)
{
    const auto aFound = myTargets.find (theLabel);
    if (aFound != myTargets.end()) {
        theIsNew = false;
        return aFound->second;
    }
    theIsNew = true;
    const TargetHandle aTarget = myConverter.Map (Kind (theLabel));
    myTargets.emplace (theLabel, aTarget);
    return aTarget;
}

void ModelXDE_DocumentVisitorWithConverter::VisitPart (const TDF_Label& theLabel)
{
    bool               isNew   = false;
    const TargetHandle aTarget = Find<ModelXDE_DocumentConverter::Part> (theLabel, isNew);
    myConverter (ModelXDE_DocumentConverter::Part (theLabel), aTarget, isNew);
}

bool ModelXDE_DocumentVisitorWithConverter::VisitAssemblyEnter (const TDF_Label& theLabel)
{
    bool               isNew   = false;
    const TargetHandle aTarget = Find<ModelXDE_DocumentConverter::Assembly> (theLabel, isNew);
    myConverter.VisitEnter (ModelXDE_DocumentConverter::Assembly (theLabel), aTarget, isNew);
    // The builder is told of each use of the assembly, but the result lets the walk go down only
    // on the first one. Going down again would add the components twice to the one shared element.
    return isNew;
}

void ModelXDE_DocumentVisitorWithConverter::VisitAssemblyLeave (const TDF_Label& theLabel)
{
    // The label must have been entered before: for an unknown label, operator[] would store an
    // empty target, which Find would later return as a known one.
    myConverter.VisitLeave (ModelXDE_DocumentConverter::Assembly (theLabel), myTargets[theLabel]);
}

// Makes no element: a component label gets its element in VisitInstanceEnter.
bool ModelXDE_DocumentVisitorWithConverter::VisitAssemblyComponentEnter (const TDF_Label&)
{
    return true;
}

void ModelXDE_DocumentVisitorWithConverter::VisitAssemblyComponentLeave (const TDF_Label&)
{}

bool ModelXDE_DocumentVisitorWithConverter::VisitInstanceEnter (const TDF_Label& theLabel)
{
    bool               isNew   = false;
    const TargetHandle aTarget = Find<ModelXDE_DocumentConverter::Instance> (theLabel, isNew);
    myConverter.VisitEnter (ModelXDE_DocumentConverter::Instance (theLabel), aTarget, isNew);
    return isNew;
}

void ModelXDE_DocumentVisitorWithConverter::VisitInstanceLeave (const TDF_Label& theLabel)
{
    myConverter.VisitLeave (ModelXDE_DocumentConverter::Instance (theLabel), myTargets[theLabel]);
}

} // namespace internal
} // namespace velto
