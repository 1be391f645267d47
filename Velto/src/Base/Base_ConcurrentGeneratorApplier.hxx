#ifndef _Base_ConcurrentGeneratorApplier_HeaderFile
#define _Base_ConcurrentGeneratorApplier_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ThreadSanitizerHints.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <optional>
#include <vector>

namespace velto {
namespace internal {

//! Converts groups of sources, one group after another, each group in
//! parallel, through a generator; the results land in the generator's memo.
template <typename T>
class Base_ConcurrentGeneratorApplier
{
public:
    typedef std::vector<T, Base_Allocator<T>>                            GroupType;
    typedef std::vector<GroupType, Base_Allocator<GroupType>>            GroupsType;

    //! The body of the parallel loop: pastes element i of one group.
    class Functor
    {
    public:
        //! theOrder, when given, puts the messages of the sources in the
        //! group's order.
        Functor (const GroupType& theGroup, Base_GeneratorV2& theGenerator, Base_LoggerOrder* theOrder = nullptr)
            : myGroup (theGroup), myGenerator (theGenerator), myOrder (theOrder),
              myPrincipal (Base_Binder::ActingScope::CurrentThread()) {}

        void operator() (const tbb::blocked_range<size_t>& theRange) const
        {
            // The loop is part of the conversion its starting thread is in:
            // a source here that needs a binder that thread holds is a cycle.
            const Base_Binder::ActingScope aScope (myPrincipal);
            Base_ThreadSanitizerHints::Acquire (&myGroup);
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                std::optional<Base_LoggerOrder::Slot>   aSlot;
                if (myOrder) {
                    aSlot.emplace (*myOrder, i);
                }
                Base_GDriverContext                     aContext (&myGenerator);
                opencascade::handle<Standard_Transient> aResult;
                boost::intrusive_ptr<Base_Binder>       aBinder;
                myGenerator.Impl().Paste (Base_GeneratorSource::Of (myGroup[i]), aResult, aBinder, aContext, true);
            }
            Base_ThreadSanitizerHints::Release (&myGroup);
        }

    private:
        const GroupType&                   myGroup;
        Base_GeneratorV2&                  myGenerator;
        Base_LoggerOrder*                  myOrder;
        Base_Binder::ActingScope::Principal myPrincipal;
    };

    static void ApplyConcurrentConversion (Base_GeneratorV2& theGenerator, const GroupsType& theGroups)
    {
        size_t aTotal = 0;
        for (const GroupType& aGroup : theGroups) {
            aTotal += aGroup.size();
        }
        if (aTotal == 0) {
            return;
        }
        Base_ProgressScope aScope (theGenerator.ProgressStatus(), -1.f);
        aScope.SetRange (0.f, static_cast<float> (aTotal));
        for (const GroupType& aGroup : theGroups) {
            Base_ProgressScope aGroupScope (aScope, static_cast<float> (aGroup.size()));
            if (aGroup.empty()) {
                continue;
            }
            Base_ProgressScope aLoopScope (theGenerator.ProgressStatus(), -1.f);
            aLoopScope.SetRange (0.f, static_cast<float> (aGroup.size()));
            // Isolated, so that a thread waiting for this loop never picks up
            // an outer conversion that may need a source this thread holds.
            Base_ThreadSanitizerHints::Release (&aGroup);
            // The sources report in the group's order, as on one thread.
            Base_LoggerOrder anOrder (aGroup.size());
            tbb::this_task_arena::isolate ([&] {
                tbb::parallel_for (tbb::blocked_range<size_t> (0, aGroup.size(), 1),
                                   Functor (aGroup, theGenerator, &anOrder),
                                   tbb::simple_partitioner());
            });
            Base_ThreadSanitizerHints::Acquire (&aGroup);
        }
    }
};

}
}

#endif
