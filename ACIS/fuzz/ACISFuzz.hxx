#ifndef _ACISFuzz_HeaderFile
#define _ACISFuzz_HeaderFile

// What the ACIS fuzz targets share: the driver tables, and a parse of bytes
// followed by a walk of every body and a write to nowhere.

#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISBase_VoidEntityVisitor.hxx>
#include <ACISMTopo.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISWMTopo.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <ostream>
#include <streambuf>

namespace ACISFuzz {

namespace vi = velto::internal;

inline const opencascade::handle<vi::ACISBase_MDriverTable>& Table (int theKind)
{
    static const opencascade::handle<vi::ACISBase_MDriverTable> THE_TABLES[3] = {
        [] {
            opencascade::handle<vi::ACISBase_MDriverTable> aTable = new vi::ACISBase_MDriverTable();
            vi::ACISMTopo::AddEntityDrivers (aTable);
            return aTable;
        }(),
        [] {
            opencascade::handle<vi::ACISBase_MDriverTable> aTable = new vi::ACISBase_MDriverTable();
            vi::ACISMTopo::AddTypeDrivers (aTable);
            return aTable;
        }(),
        [] {
            opencascade::handle<vi::ACISBase_MDriverTable> aTable = new vi::ACISBase_MDriverTable();
            vi::ACISWMTopo::AddDrivers (aTable);
            return aTable;
        }(),
    };
    return THE_TABLES[theKind];
}

//! Takes everything, keeps nothing.
class NullBuffer : public std::streambuf
{
protected:
    int_type        overflow (int_type theChar) override { return traits_type::not_eof (theChar); }
    std::streamsize xsputn (const char*, std::streamsize theCount) override { return theCount; }
};

//! Counts what it enters, so that the walk is not optimised away.
class CountingVisitor : public vi::ACISBase_VoidEntityVisitor
{
public:
    using vi::ACISBase_VoidEntityVisitor::VisitEnter;
    bool VisitEnter (const vi::ACISTopo_Face&) override
    {
        ++Count;
        return true;
    }
    bool VisitEnter (const vi::ACISTopo_CoEdge&) override
    {
        ++Count;
        return true;
    }
    size_t Count = 0;
};

//! Parses the bytes, walks every body with the unique visitor and writes
//! the model to nowhere; a refused version ends the run.
inline size_t ParseWalkAndWrite (const char* theData, size_t theSize)
{
    vi::ACISBase_Parser aParser;
    aParser.SetEntityDrivers (Table (0));
    aParser.SetSubTypeDrivers (Table (1));
    try {
        aParser.Parse (theData, theSize);
    } catch (const velto::BaseError_UnsupportedVersion&) {
        return 0;
    }
    const std::shared_ptr<vi::ACISBase_Model>& aModel = aParser.Model();
    if (!aModel) {
        return 0;
    }
    CountingVisitor aVisitor;
    for (vi::ACISBase_Model::EntityTable::Iterator anIt (aModel->Entities()); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsNull() && anIt.Value()->IsKind (STANDARD_TYPE (vi::ACISTopo_Body))) {
            vi::ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*anIt.Value(), aVisitor);
        }
    }
    NullBuffer             aBuffer;
    std::ostream           aSink (&aBuffer);
    vi::ACISBase_Formatter aFormatter;
    aFormatter.SetWriterDrivers (Table (2));
    aFormatter.Format (aModel, aSink);
    return aVisitor.Count;
}

} // namespace ACISFuzz

#endif
