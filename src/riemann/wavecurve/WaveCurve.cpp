/*
 * Builds a wave curve from a reference state by working through a queue: makeInit queues the
 * reference-state component, and make pops one component at a time, lets continueComponent add the
 * segments that follow it, and queues their components in turn. The segments are created by name
 * and take no arguments, so addSegment first sets the shared reference state, base curve and
 * current component. When the loop stops, the components are linked into branches and then
 * filtered for admissibility. The rest draws the curve, stores it, writes it as text and reads it
 * back.
 */
#include "riemann/wavecurve/WaveCurve.h"

#include <cmath>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

#include "helia/Console.h"
#include "helia/Debug.h"
#include "helia/Delay.h"
#include "helia/ErrorLines.h"
#include "plenar/Scene.h"
#include "results/GraphDebug.h"
#include "results/CurrentStateSpeed.h"
#include "results/JSONTable.h"
#include "results/StateSlots.h"
#include "results/Table.h"
#include "riemann/wavecurve/WaveCurveChannels.h"
#include "riemann/wavecurve/WaveCurveJson.h"
#include "settings/EnumIO.h"
#include "helia/expect.h"
#include "settings/AppEnums.h"

namespace {

using E = WaveCurveEndType;
using T = WaveCurveType;

char const* const CHANNEL = WaveCurveChannels::waveCurve;
char const* const BRANCHES_CHANNEL = WaveCurveChannels::waveCurveBranches;

// These are the factory's keys, and addSegment also compares against them to decide which shared
// input to set. segmentName below repeats the same spellings for reading, so the two must change
// together.
std::string const REF_STATE_SEGMENT = "RefState Segment";
std::string const RAREFACTION_SEGMENT = "Rarefaction Segment";
std::string const COMPOSITE_SEGMENT = "Composite Segment";
std::string const SHOCK_SEGMENT = "Shock Segment";

// Debug lines of the "WaveCurve" channel, written in one piece.
template <class... Parts>
void trace(Parts const&... parts) {
  // The test spares the formatting but not the arguments, which are evaluated before the call.
  // Calls that pass describe() therefore sit behind a test of their own.
  if (!Debug::debugging(CHANNEL)) return;
  std::ostringstream os;
  (os << ... << parts);
  std::cerr << os.str();
}

// Dereferences the component, so it must not be null; componentSlotText is the one that accepts
// null.
std::string describe(WaveCurve<2>::ComponentPtr const& c) {
  std::ostringstream os;
  os << toString(c) << ": " << *c;
  return os.str();
}

// The current component as its slot's trace writes it: its type, start and
// end, or "none".
std::string componentSlotText(WaveCurve<2>::ComponentPtr const& c) {
  if (!c) return "none";
  std::ostringstream os;
  os << c->waveCurveType() << ' ' << c->start() << " to " << c->end();
  return os.str();
}

// Puts the shared reference state back to the curve's own when a segment
// has been made, however addSegment is left.
class RefStateRestorer {
public:
  // Keeps references to both states, so both must outlive it. The value put back is the one own
  // has when the restorer is destroyed.
  RefStateRestorer(WaveCurve<2>::DVec& shared, WaveCurve<2>::DVec const& own) : shared_(shared), own_(own) {}
  ~RefStateRestorer() {
    shared_ = own_;
    StateSlots::wrote(shared_, "WaveCurve::addSegment (restore)");
  }
  RefStateRestorer(RefStateRestorer const&) = delete;
  RefStateRestorer& operator=(RefStateRestorer const&) = delete;

private:
  WaveCurve<2>::DVec& shared_;
  WaveCurve<2>::DVec const& own_;
};

}  // namespace

bool const WaveCurve<2>::internal_discardInadmissibleComponents_ = true;

WaveCurve<2>::WaveCurve(ResultFactory const& factory, DVec& refState, ::Curve<2>& baseCurve, Family& family,
                        Sense& sense, Projection const& projection, ComponentPtr& currentComponent,
                        WaveCurveBranchType const& branchType, bool const& discard)
    : factory_(factory),
      refState_(refState),
      baseCurve_(baseCurve),
      family_(family),
      sense_(sense),
      projection_(projection),
      currentComponent_(currentComponent),
      branchType_(branchType),
      discard_(discard) {}

WaveCurve<2>::WaveCurve(ResultFactory const& factory, DVec& refState, ::Curve<2>& baseCurve, Family& family,
                        Sense& sense, Projection const& projection, ComponentPtr& currentComponent,
                        WaveCurveBranchType const& branchType, Family const& ownFamily, Notifier<Family>& familyNotifier,
                        Sense ownSense, Notifier<Sense>& senseNotifier, bool const& discard)
    : WaveCurve(factory, refState, baseCurve, family, sense, projection, currentComponent, branchType, discard) {
  fixedFamilySense_ = true;
  // The family is kept by address and read afresh at each makeInit, whereas the sense is copied
  // here once and for all. The family and both notifiers must outlive the curve.
  ownFamily_ = &ownFamily;
  ownSense_ = ownSense;
  familyNotifier_ = &familyNotifier;
  senseNotifier_ = &senseNotifier;
}

std::string const& WaveCurve<2>::name() const {
  static std::string const name = "WaveCurve";
  return name;
}

// Plain distance of the first two coordinates, without any scaling; a distance of exactly
// closeness is not close.
bool WaveCurve<2>::closeEnough(DVec const& a, DVec const& b) {
  double const dx = a[0] - b[0];
  double const dy = a[1] - b[1];
  return std::sqrt(dx * dx + dy * dy) < closeness;
}

// Null when the factory's product is not a wave curve segment, or when there is none; the callers
// test for it.
WaveCurve<2>::SegmentPtr WaveCurve<2>::createSegment(std::string const& name) const {
  return std::dynamic_pointer_cast<WaveCurveSegment<2>>(factory_.create(name));
}

void WaveCurve<2>::makeInit() {
  // A curve with its own family and sense publishes them before the copies below are taken, so
  // actual_family_ and actual_sense_ are the curve's own. Each value is written before its
  // notifier runs, so listeners find the new one.
  if (fixedFamilySense_) {
    family_ = *ownFamily_;
    StateSlots::wrote(family_, "WaveCurve::makeInit");
    familyNotifier_->notify();
    sense_ = ownSense_;
    StateSlots::wrote(sense_, "WaveCurve::makeInit");
    senseNotifier_->notify();
  }
  // The curve remembers its own values here, because the shared reference state is changed for
  // each rarefaction and shock segment.
  actual_refState_ = refState_;
  actual_family_ = family_;
  actual_sense_ = sense_;
  waveCurveSegmentPtrList_.clear();
  waveCurveSuccessionQueue_.clear();

  SegmentPtr const segment = createSegment(REF_STATE_SEGMENT);
  // On this return, as on the one below for an empty segment, the queue stays empty, so the loop
  // in make has nothing to do and the curve has no segments.
  if (!segment) return;
  refStateHyperbolic_ = segment->isRefStateHyperbolic();
  segment->make();
  // Outside the boundary the reference state has no component: no curve,
  // which the line says.
  if (segment->waveCurveComponentPtrList().empty()) {
    ErrorLines::warning("WaveCurve<N>::make(): refState ", actual_refState_, " lies outside the domain\n",
                        "No wave curve starts there\n");
    return;
  }
  ComponentPtr const& refComponent = segment->waveCurveComponentPtrList().front();
  refSpeed_ = refComponent->curvePtr()->interpolant(0)->speed();
  // Forward gives UL for the Slow family and UMR otherwise; the other sense gives UR for the Fast
  // family and UML otherwise. A Forward curve of the Fast family is thus labelled UMR.
  if (actual_sense_ == Sense::Forward)
    label_ = actual_family_ == Family::Slow ? "UL" : "UMR";
  else
    label_ = actual_family_ == Family::Fast ? "UR" : "UML";
  waveCurveSegmentPtrList_.push_back(segment);
  waveCurveSuccessionQueue_.push_back(refComponent);
  trace("\nWaveCurve<N>::makeInit(): after init:\n", "refStateSegmentPtr.get() = ", segment.get(), '\n',
        "refStateSegmentPtr->segmentType() = ", segment->segmentType(), '\n',
        "refStateSegmentPtr->waveCurveComponentPtrList().size() = ", segment->waveCurveComponentPtrList().size(),
        '\n');
}

// Makes one segment that continues parent and queues its components. The shared inputs must be in
// place before the segment is created and made. The segment is kept even if it has no components,
// so it still counts towards maxSegments.
void WaveCurve<2>::addSegment(std::string const& name, ComponentPtr const& parent) {
  if (Debug::debugging(CHANNEL)) {
    std::ostringstream os;
    os << "\nWaveCurve<N>::addSegment(\"" << name << "\"):\n";
    if (parent)
      os << "parent = " << parent.get() << '\n'
         << "parent->waveCurveType() = " << parent->waveCurveType() << '\n'
         << "parent->startType() = " << parent->startType() << '\n'
         << "parent->endType() = " << parent->endType() << '\n';
    else
      os << "parent = nullptr\n";
    std::cerr << os.str();
  }
  // No rarefaction leaves a reference state whose speeds are not real.
  if (parent && parent->waveCurveType() == T::RefState && name == RAREFACTION_SEGMENT && !refStateHyperbolic_)
    return;
  // Created before the shared state is touched, so the return for a missing segment below also
  // puts it back.
  RefStateRestorer const restorer(refState_, actual_refState_);
  currentComponent_ = parent;
  StateSlots::wrote(currentComponent_, "WaveCurve::addSegment", [&] { return componentSlotText(currentComponent_); });
  // A rarefaction or a shock starts where its parent ends. A composite is built over the whole
  // parent instead, so it gets the parent's points as base curve and leaves the reference state
  // alone.
  if (parent && (name == RAREFACTION_SEGMENT || name == SHOCK_SEGMENT)) {
    refState_ = parent->end();
    StateSlots::wrote(refState_, "WaveCurve::addSegment");
  }
  if (name == COMPOSITE_SEGMENT) {
    // A copy of the points, or an empty list if the parent has no curve, so that no base curve of
    // an earlier composite remains.
    baseCurve_.vCurve_ = parent && parent->curvePtr() ? parent->curvePtr()->points() : std::vector<DVec>();
    StateSlots::wrote(baseCurve_, "WaveCurve::addSegment",
                      [&] { return std::to_string(baseCurve_.vCurve_.size()) + " states"; });
  }

  SegmentPtr const segment = createSegment(name);
  if (!segment) return;
  segment->make();
  waveCurveSegmentPtrList_.push_back(segment);
  trace("\nWaveCurve<N>::addSegment(): after create(), make(), and push_back():\n", "segmentPtr.get() = ",
        segment.get(), '\n', "segmentPtr->segmentType() = ", segment->segmentType(), '\n',
        "segmentPtr->waveCurveComponentList().size() = ", segment->waveCurveComponentPtrList().size(), '\n',
        "waveCurveSegmentPtrList_.size() = ", waveCurveSegmentPtrList_.size(), '\n');
  for (ComponentPtr const& component : segment->waveCurveComponentPtrList()) {
    // Appending at the back makes the walk breadth first: the components of both waves from the
    // reference state come before anything that continues them.
    waveCurveSuccessionQueue_.push_back(component);
    if (Debug::debugging(CHANNEL))
      trace("\nWaveCurve<N>::addSegment(): pushed the following component onto the queue:\n", "compPtr = ",
            describe(component), '\n', "waveCurveSuccessionQueue_.size() = ", waveCurveSuccessionQueue_.size(),
            '\n');
  }
}

void WaveCurve<2>::continueComponent(ComponentPtr const& component) {
  // Tested before the end type, so a rarefaction is followed by a composite however it ended.
  if (component->waveCurveType() == T::Rarefaction) {
    addSegment(COMPOSITE_SEGMENT, component);
    return;
  }
  switch (component->endType()) {
    case E::RefState:
      // Only the reference-state component branches into a rarefaction and
      // a shock. A shock component whose locus returns to the reference
      // state (a loop, or a contour passing through it twice) ends there
      // too, but the waves from that state are already made: continuing it
      // would make the same segments again until the segment limit.
      if (component->waveCurveType() != T::RefState) return;
      // With Both, the rarefaction segment comes before the shock segment in the list, and its
      // components are continued first.
      if (branchType_ == WaveCurveBranchType::Both || branchType_ == WaveCurveBranchType::Rarefaction)
        addSegment(RAREFACTION_SEGMENT, component);
      if (branchType_ == WaveCurveBranchType::Both || branchType_ == WaveCurveBranchType::Shock)
        addSegment(SHOCK_SEGMENT, component);
      return;
    // At a sonic end the wave goes on as a rarefaction, which addSegment starts from the end state
    // of this component.
    case E::Sonic:
      addSegment(RAREFACTION_SEGMENT, component);
      return;
    // Nothing new is made from these ends. For PopToShock and PopToComposite the curve does go on,
    // but along a component that already exists; seekPopSuccessor makes that link later.
    case E::Boundary:
    case E::BoundaryExtension:
    case E::SonicOpposite:
    case E::Stop:
    case E::Hysteresis:
    case E::CoincidenceExtension:
    case E::PopToShock:
    case E::PopToComposite:
    case E::AdmissibilityBoundary:
      return;
    default:
      ErrorLines::warning("WaveCurve<N>::make(): unrecognized wave curve end type: ", component->endType(), '\n');
      return;
  }
}

// Builds the whole curve in one call, or, with stepCount_ above zero, takes at most that many
// components off the queue and leaves the rest for the next call.
void WaveCurve<2>::make() {
  bool const stepMode = stepCount_ > 0;
  trace("\n--------------------\n", "WaveCurve<N>::make(): ", stepMode ? "step mode\n" : "automatic mode\n");
  std::size_t allowance = maxSegments;
  if (!stepMode) {
    makeInit();
  } else {
    // A step begins a new curve if none has been started, or if the last one was finished or
    // filled up to the limit. Otherwise it resumes with the queue as it stands.
    if (waveCurveSegmentPtrList_.empty() || waveCurveSegmentPtrList_.size() == maxSegments ||
        waveCurveSuccessionQueue_.empty())
      makeInit();
    allowance = stepCount_;
  }
  // The allowance counts components taken, not segments made. With stepCount_ = 1 and both
  // branches wanted, the first step takes the reference-state component and makes two segments, so
  // the list then holds three.
  for (std::size_t taken = 0; taken < allowance && !waveCurveSuccessionQueue_.empty(); ++taken) {
    // Checked before the pop, so at the limit the component stays in the queue.
    if (waveCurveSegmentPtrList_.size() >= maxSegments) {
      ErrorLines::write(ErrorLines::text("WaveCurve<N>::make(): maximum number of segments (", maxSegments,
                                         ") reached when refState = ", actual_refState_, '\n'));
      break;
    }
    // Held by its own pointer, because the pop below destroys the queue's entry while the
    // component is still needed.
    ComponentPtr const component = waveCurveSuccessionQueue_.front();
    trace("\n--------------------\n", "WaveCurve<N>::make(): inside loop, at top:",
          " waveCurveSegmentPtrList_.size() = ", waveCurveSegmentPtrList_.size(),
          " waveCurveSuccessionQueue_.size() = ", waveCurveSuccessionQueue_.size(),
          " front()->waveCurveType() = ", component->waveCurveType(), '\n');
    waveCurveSuccessionQueue_.pop_front();
    if (Debug::debugging(CHANNEL))
      trace("\nWaveCurve<N>::make(): popped the following component off the queue\n", "compPtr = ",
            describe(component), '\n');
    continueComponent(component);
  }
  // The branches are built from the complete list of components. postProcess then refills
  // components_ with the split and filtered pieces but leaves branchList_ alone, so the branches
  // still hold the unsplit components, inadmissible ones included.
  collectComponents();
  branchWork();
  if (stepMode) {
    // An unfinished curve waits for the next make, as it is.
    if (!waveCurveSuccessionQueue_.empty() && waveCurveSegmentPtrList_.size() < maxSegments) return;
    ask_to_continue();
  }
  postProcess();
  forgetPictures();
}

void WaveCurve<2>::collectComponents() {
  components_.clear();
  for (SegmentPtr const& segment : waveCurveSegmentPtrList_)
    for (ComponentPtr const& component : segment->waveCurveComponentPtrList()) components_.push_back(component);
}

// Starts again from the segments rather than from components_. The criterion may cut one component
// into several pieces, and each piece is kept or dropped on its own.
void WaveCurve<2>::postProcess() {
  components_.clear();
  for (SegmentPtr const& segment : waveCurveSegmentPtrList_)
    for (ComponentPtr const& component : segment->waveCurveComponentPtrList())
      for (ComponentPtr const& piece : segment->applyPostProcessAdmissibilityCriterion(component))
        if (!(discard_ && piece->admissibility() == WaveCurveComponentAdmissibility::Inadmissible))
          components_.push_back(piece);
}

void WaveCurve<2>::branchWork() {
  setBranchPointers();
  makeBranches();
  if (Debug::debugging(BRANCHES_CHANNEL)) traceBranches();
}

// Runs in three passes whose order matters: first the predecessors that follow from the parent,
// then the pops, which look for components still without a predecessor, and last the successors,
// which are read off the finished predecessors.
void WaveCurve<2>::setBranchPointers() {
  for (ComponentPtr const& c : components_) {
    // In step mode this runs again over components linked by an earlier step. Without the skip, a
    // shock that a composite had popped onto would get its start type set back to Unrecognized.
    if (c->predecessor()) continue;
    switch (c->waveCurveType()) {
      case T::Shock:
        // A shock that does not start at the reference state joins the
        // curve only where a composite pops onto it.
        if (closeEnough(c->start(), actual_refState_))
          c->setPredecessor(c->parent());
        else
          c->setStartType(E::Unrecognized);
        break;
      case T::Composite:
        // A composite that starts elsewhere than at an inflection gets no predecessor here and
        // remains free for seekPopSuccessor.
        if (c->startType() == E::Inflection) c->setPredecessor(c->parent());
        break;
      case T::Rarefaction:
        c->setPredecessor(c->parent());
        break;
      default:
        break;
    }
  }
  for (ComponentPtr const& c : components_)
    if (c->waveCurveType() == T::Composite) seekPopSuccessor(c);
  for (ComponentPtr const& c : components_) {
    ComponentPtr const predecessor = c->predecessor();
    // The reference state gets no successor, since several waves may leave it and a component has
    // just one. If two components share another predecessor, the later one in the list becomes its
    // successor.
    if (predecessor && predecessor->waveCurveType() != T::RefState) predecessor->setSuccessor(c);
  }
}

// Finds the component onto which a composite pops: the first one of the wanted type that has no
// predecessor and starts where the composite ends. Skipping those with a predecessor keeps two
// composites from claiming the same one. If none fits, the composite stays the end of its branch.
void WaveCurve<2>::seekPopSuccessor(ComponentPtr const& component) {
  T wanted;
  if (component->endType() == E::PopToShock)
    wanted = T::Shock;
  else if (component->endType() == E::PopToComposite)
    wanted = T::Composite;
  else
    return;
  for (ComponentPtr const& c : components_) {
    if (c == component || c->waveCurveType() != wanted || c->predecessor()) continue;
    if (!closeEnough(c->start(), component->end())) continue;
    c->setPredecessor(component);
    c->setStartType(component->endType());
    return;
  }
}

void WaveCurve<2>::makeBranches() {
  branchList_.clear();
  for (ComponentPtr const& c : components_) {
    ComponentPtr const predecessor = c->predecessor();
    // A branch starts at a component that follows the reference state or that follows nothing. Say
    // the reference state leads to a rarefaction, that to a composite, and the composite pops onto
    // a shock: only the rarefaction starts a branch, and the successors make it three long. The
    // reference-state component itself is in no branch.
    bool const starts = predecessor ? predecessor->waveCurveType() == T::RefState : c->waveCurveType() != T::RefState;
    if (!starts) continue;
    ComponentList branch;
    // A chain whose links return into it ends where it would repeat.
    std::set<WaveCurveComponent<2> const*> seen;
    for (ComponentPtr link = c; link && seen.insert(link.get()).second; link = link->successor())
      branch.push_back(link);
    branchList_.push_back(std::move(branch));
  }
}

void WaveCurve<2>::traceBranches() const {
  GraphDebug::draw_text("Local Branches in green", VecMat::makeVector(0.333333, 0.33333), 0.02, "WHITE", "CENTER");
  std::cerr << "\n++++++++++ branch list ++++++++++\n";
  for (ComponentList const& branch : branchList_) {
    bool const local = !branch.empty() && isOnLocalBranch(branch.front());
    std::ostringstream os;
    os << "\n----- branch -----\n\n" << (local ? "local branch\n\n" : "non-local branch\n\n");
    for (ComponentPtr const& c : branch) os << "compPtr = " << describe(c) << "\n\n";
    std::cerr << os.str();
    if (!local) continue;
    for (ComponentPtr const& c : branch) {
      // Fewer than two points make no line to draw. The delay after this test lets the pieces
      // appear one after another.
      if (!c->curvePtr() || c->curvePtr()->size() < 2) continue;
      Delay::msecDelay(500);
      GraphDebug::draw_polyline(c->curvePtr()->points(), "LIME", "SOLID", "FAT");
    }
  }
}

plenar::GeomObj WaveCurve<2>::geomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  bool const tracing = Debug::debugging(CHANNEL);
  std::ostringstream os;
  if (tracing)
    os << "\nWaveCurve<N>::geomObj(const plenar::Space& space) const:\n"
       << "adding the following segments to the scene:\n";
  // Draws from the segments, not from components_, so what postProcess dropped from that list has
  // no effect on this loop.
  for (SegmentPtr const& segment : waveCurveSegmentPtrList_) {
    plenar::GeomObj obj = segment->geomObj(space);
    if (!obj.empty()) scene.add(obj);
    if (tracing)
      os << segment.get() << ' ' << segment->segmentType() << ' ' << segment->waveCurveComponentPtrList().size()
         << '\n';
  }
  if (tracing) std::cerr << os.str();
  return scene;
}

// The current state and speed are set in either case; keep decides only whether the curve goes
// into the tables.
void WaveCurve<2>::store(bool keep) {
  CurrentStateSpeed<2>::setState(refState_, "WaveCurve::store");
  CurrentStateSpeed<2>::setSpeed(refSpeed_, "WaveCurve::store");
  if (!keep) return;
  std::ostringstream key;
  // TransWaveCurveConnection finds stored curves by a pattern on the beginning of this key, so a
  // change of the wording must be made there too.
  key << "Wave Curve at point: " << actual_refState_;
  // The stored curve is a copy whose lists share the segments and components with this one. A new
  // make replaces this curve's lists, so the stored copy keeps its old segments.
  Table<GeomRepresentable>::store(key.str(), std::make_shared<WaveCurve<2>>(*this));
  // The JSON as its compact text, written here once: a tree of JSON nodes per
  // point of the segments' polylines costs many times the text.
  JSONTable::storeText(key.str(), compactJSONText(*this));
}

// Writes two offset tables and then the points, all in branch order. Branches of 2 and 3
// components give the line "0 2 2 5 5", followed by the total, 5.
void WaveCurve<2>::insertMatlab(std::ostream& os) const {
  if (outputStyle() == OutputStyle::MatlabProgram) {
    ErrorLines::failingWarning("Saving objects of type ", name(), " is not implemented\n");
    return;
  }
  os << "%% WaveCurve Reference point: " << actual_refState_ << '\n'
     << "%% Direction: " << actual_sense_ << ", Family: " << actual_family_ << '\n'
     << "%% xcoord ycoord speed eigenvalues\n";
  std::size_t components = 0;
  os << "0";
  for (ComponentList const& branch : branchList_) {
    components += branch.size();
    os << ' ' << components << ' ' << components;
  }
  os << '\n' << components << '\n';
  std::size_t points = 0;
  os << "0";
  for (ComponentList const& branch : branchList_)
    for (ComponentPtr const& c : branch) {
      // Offsets run on from component to component: sizes 10 and 5 give "0 10 15". A component
      // without a curve repeats the last offset, so there is still one entry for each component.
      points += c->curvePtr() ? c->curvePtr()->size() : 0;
      os << ' ' << points;
    }
  os << '\n';
  for (ComponentList const& branch : branchList_)
    for (ComponentPtr const& c : branch) {
      if (!c->curvePtr()) continue;
      for (std::size_t i = 0; i < c->curvePtr()->size(); ++i) {
        auto const point = c->curvePtr()->interpolant(i);
        os << point->state() << ' ' << point->speed() << '\n';
      }
    }
}

// The labels and their order down to the segment bodies are what extract expects, so the two must
// change together. The branch list at the end is not read back; extract builds the branches again
// from the links.
void WaveCurve<2>::insert(std::ostream& os) const {
  OutputStyle const style = outputStyle();
  if (style == OutputStyle::MatlabData || style == OutputStyle::MatlabProgram) {
    insertMatlab(os);
    return;
  }
  os << name() << "\nRefState\tFamily\tSense\n"
     << actual_refState_ << '\t' << actual_family_ << '\t' << actual_sense_ << '\n'
     << "SegmentPtrList::size(): " << waveCurveSegmentPtrList_.size() << '\n';
  std::size_t i = 0;
  // An empty parent identity is written as "0", because extract reads the parent as a word and
  // would otherwise take the next text for it.
  for (SegmentPtr const& segment : waveCurveSegmentPtrList_)
    os << "Segment #" << i++ << ": " << segment->segmentType() << '\t'
       << (segment->parentID().empty() ? std::string("0") : segment->parentID()) << '\n';
  for (SegmentPtr const& segment : waveCurveSegmentPtrList_) segment->insert(os);
  os << "BranchList::size(): " << branchList_.size() << '\n';
  for (ComponentList const& branch : branchList_) {
    os << "Branch::size(): " << branch.size() << '\n';
    for (ComponentPtr const& c : branch) os << toString(c) << '\n';
  }
}

namespace {

// The factory name of the segments of a type; empty for a type that names
// no segment kind.
std::string segmentName(WaveCurveType type) {
  switch (type) {
    case T::RefState: return "RefState Segment";
    case T::Rarefaction: return "Rarefaction Segment";
    case T::Shock: return "Shock Segment";
    case T::Composite: return "Composite Segment";
    default: return "";
  }
}

// Whether walking predecessors from some component returns to one already
// passed on that walk.
bool hasPredecessorCycle(std::list<std::shared_ptr<WaveCurveComponent<2>>> const& components) {
  for (auto const& c : components) {
    // A fresh set for each start, so that two chains meeting in the same predecessor are not taken
    // for a cycle.
    std::set<WaveCurveComponent<2> const*> seen;
    for (auto link = c; link; link = link->predecessor())
      if (!seen.insert(link.get()).second) return true;
  }
  return false;
}

}  // namespace

// Reads what insert writes in its plain style. Everything is gathered in local variables and moved
// into the curve at the very end, so a read that fails leaves the curve's own segments, branches
// and reference state as they were. Only the shared current component may have changed by then.
void WaveCurve<2>::extract(std::istream& is) {
  DVec refState{0.0};
  Family family = Family::Unrecognized;
  Sense sense = Sense::Unrecognized;
  std::size_t n = 0;
  is >> expect("WaveCurve\n") >> expect("RefState\tFamily\tSense\n") >> refState >> family >> sense >> expect("\n") >>
      expect("SegmentPtrList::size(): ") >> n >> expect("\n");
  if (!is) return;

  // The segment table, grown line by line (a count that the lines do not
  // back costs nothing).
  std::vector<std::pair<WaveCurveType, std::string>> table;
  for (std::size_t i = 0; i < n; ++i) {
    std::string typeWord, parent;
    is >> expect(": ") >> typeWord >> parent >> expect("\n");
    if (!is) return;
    std::istringstream word(typeWord);
    WaveCurveType type = WaveCurveType::Unrecognized;
    if (!(word >> type)) type = WaveCurveType::Unrecognized;
    table.emplace_back(type, std::move(parent));
  }

  std::list<SegmentPtr> segments;
  for (auto const& [type, parent] : table) {
    std::string const segment = segmentName(type);
    if (segment.empty()) continue;
    // Cleared for each segment, so that one whose parent is not found among the segments read so
    // far does not inherit the parent of the segment before it.
    currentComponent_.reset();
    StateSlots::wrote(currentComponent_, "WaveCurve::extract", [&] { return componentSlotText(currentComponent_); });
    for (SegmentPtr const& s : segments) {
      auto const it = s->componentIdMap().find(parent);
      if (it != s->componentIdMap().end()) {
        currentComponent_ = it->second;
        StateSlots::wrote(currentComponent_, "WaveCurve::extract",
                          [&] { return componentSlotText(currentComponent_); });
        break;
      }
    }
    // Created after the current component is set, in the same order as in addSegment.
    SegmentPtr read = createSegment(segment);
    if (!read) {
      is.setstate(std::ios::failbit);
      return;
    }
    read->extract(is);
    if (!is) return;
    // The segment continues the component read before it: its identity is
    // now that component's, so that a second save ties them again.
    if (currentComponent_)
      read->setActual(read->actualRefState(), read->actualFamily(), read->actualSense(), currentComponent_);
    segments.push_back(std::move(read));
  }

  // The links, from the identities: a later segment's entry wins.
  // A component's parent (owned) is looked for in the segments before its
  // own only, so that parents never form a cycle.
  std::map<std::string, ComponentPtr> byId;
  ComponentList all;
  for (SegmentPtr const& s : segments) {
    for (ComponentPtr const& c : s->waveCurveComponentPtrList()) {
      auto const parent = byId.find(c->parentID());
      if (parent != byId.end()) c->setParent(parent->second);
    }
    for (auto const& [id, c] : s->componentIdMap()) byId[id] = c;
    for (ComponentPtr const& c : s->waveCurveComponentPtrList()) all.push_back(c);
  }
  // A second pass, because a predecessor or successor may lie in a later segment and needs the
  // complete map. An identity that is not in the map leaves the link as it was.
  for (ComponentPtr const& c : all) {
    auto const p = byId.find(c->predecessorID());
    if (p != byId.end()) c->setPredecessor(p->second);
    auto const q = byId.find(c->successorID());
    if (q != byId.end()) c->setSuccessor(q->second);
  }
  // Only predecessor cycles are refused. A cycle of successors is accepted, since makeBranches
  // stops a chain where it would repeat.
  if (hasPredecessorCycle(all)) {
    ErrorLines::warning("WaveCurve<N>::extract(): the predecessor links of the file form a cycle\n");
    is.setstate(std::ios::failbit);
    return;
  }

  actual_refState_ = refState;
  actual_family_ = family;
  actual_sense_ = sense;
  waveCurveSegmentPtrList_ = std::move(segments);
  // With the queue empty, a later make in step mode begins a new curve instead of continuing the
  // one read.
  waveCurveSuccessionQueue_.clear();
  collectComponents();
  // Uses the links set above; setBranchPointers is not run, so the branches follow the file and
  // not a new search for pops.
  makeBranches();
  forgetPictures();
}
