/*
 * Declares the visiting side of a double dispatch over the data segment classes, so that code
 * which treats them differently needs no casts or type tests. The segment classes are only named
 * here, which keeps their headers out of this one.
 */
#ifndef _JTBase_DataSegmentVisitor_HeaderFile
#define _JTBase_DataSegmentVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class JTDS_LSG;
class JTDS_MetaDataSegment;
class JTDS_PMIDataSegment;
class JTDS_ShapeLODSegment;
class JTDS_XTBRepSegment;
class JTDS_JTBRepSegment;
class JTDS_LWPASegment;
class JTDS_WireframeSegment;
class JTDS_ULPSegment;
class JTDS_JTOTSegment;

//! One operation per segment class; a segment's Accept calls its own.
class VELTO_EXPORT JTBase_DataSegmentVisitor
{
public:
    virtual ~JTBase_DataSegmentVisitor();

    // These are pure, so adding a segment class here stops concrete visitors from compiling until
    // they handle it.
    virtual void operator() (const JTDS_LSG&)              = 0;
    virtual void operator() (const JTDS_MetaDataSegment&)  = 0;
    virtual void operator() (const JTDS_PMIDataSegment&)   = 0;
    virtual void operator() (const JTDS_ShapeLODSegment&)  = 0;
    virtual void operator() (const JTDS_XTBRepSegment&)    = 0;
    virtual void operator() (const JTDS_JTBRepSegment&)    = 0;
    virtual void operator() (const JTDS_LWPASegment&)      = 0;
    virtual void operator() (const JTDS_WireframeSegment&) = 0;
    virtual void operator() (const JTDS_ULPSegment&)       = 0;
    virtual void operator() (const JTDS_JTOTSegment&)      = 0;
};

} // namespace internal
} // namespace velto

#endif
