#include "orbits/ConnectionVerifier.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "helia/Debug.h"
#include "settings/EnumIO.h"
#include "orbits/OrbitsChannels.h"

namespace {
bool debugging() { return Debug::debugging(OrbitsChannels::connectionVerifier); }
char const* tf(bool b) { return b ? "true" : "false"; }
}  // namespace

ConnectionVerifier<2>::ConnectionVerifier(ProfileODEOrbit<2>::ResultFactory const& factory, ConsLaw<2> const& law,
                                          Scales<2> const& scales, Boundary<2> const& boundary,
                                          ProfileODEConfig<2> const& config, CurveAttributes const& attributes,
                                          ShockWave<2> const& shock, bool const& stepwise)
    : ConnectionVerifier_pbase<2>(config),
      InvariantManifoldsBase<2>(factory, law, boundary, scales, seriesConfig_, attributes, workingShock_.refState_,
                                workingShock_.shockSpeed_, noCriteria_),
      law_(law),
      scales_(scales),
      boundShock_(shock),
      stepwise_(stepwise),
      sourceConfig_(config) {}

void ConnectionVerifier<2>::flipSense(ShockWave<2>& shock) {
  shock.sense_ = shock.sense_ == Sense::Forward ? Sense::Backward : Sense::Forward;
  std::swap(shock.refState_, shock.oppState_);
}

void ConnectionVerifier<2>::setSense(ShockWave<2>& shock, Sense sense) {
  if (shock.sense_ != sense) flipSense(shock);
}

void ConnectionVerifier<2>::dumpSettings(bool startFromLeft, unsigned long evIndex,
                                         ManifoldDirection direction) const {
  if (!debugging()) return;
  std::cerr << "refState: " << workingShock_.refState_ << '\n'
            << "oppState: " << workingShock_.oppState_ << '\n'
            << "shockSpeed: " << workingShock_.shockSpeed_ << '\n'
            << "sense: " << workingShock_.sense_ << '\n'
            << "startFromLeft: " << tf(startFromLeft) << '\n'
            << "evIndex: " << evIndex << '\n'
            << "manifoldDirection: " << direction << '\n';
}

void ConnectionVerifier<2>::make_init() {
  if (debugging()) std::cerr << "ConnectionVerifier<N>::make_init():\n";
  // The settings of this series, before anything reads them (the stopping
  // criteria of the branches are built from them).
  seriesConfig_.fitToShock(sourceConfig_, fitToShock_ ? VecMat::norm(workingShock_.oppState_ - workingShock_.refState_)
                                                      : std::numeric_limits<double>::infinity());
  InvariantManifoldsBase<2>::make_init();
  eigenvectorsResult_.clear();
  manifold_.clearOrbits();
  setUps_.clear();
  connected_ = false;
  start_ = target_ = nullptr;

  bool startFromLeft = false;
  unsigned long evIndex = 0;
  ManifoldDirection direction = ManifoldDirection::Bidirectional;
  if (!defineManifold(workingShock_, startFromLeft, evIndex, direction)) {
    inProgress_ = false;
    return;
  }
  // The branches stop at the singular points of this shock's field, found
  // from its reference state. They were first set up before the sense was
  // chosen, so a first series whose sense moved the reference state to the
  // other state sets them up again (else the target is missing from them
  // when the two states are closer than the search for singular points
  // looks, and a branch that reaches it runs on); a verifier that lives on
  // (the application's) does it whenever the reference state or the speed
  // differs from the last set-up. Equal states find their singular points
  // again at no cost.
  DVec const& ref = workingShock_.refState_;
  double const speed = workingShock_.shockSpeed_;
  if (!setUpRef_ || VecMat::norm(*setUpRef_ - ref) != 0.0 || setUpSpeed_ != speed)
    manifold_.profileOrbit().rebuildStoppingCriteria();
  setUpRef_ = ref;
  setUpSpeed_ = speed;

  bool const forward = workingShock_.sense_ == Sense::Forward;
  DVec const& left = forward ? workingShock_.refState_ : workingShock_.oppState_;
  DVec const& right = forward ? workingShock_.oppState_ : workingShock_.refState_;
  start_ = startFromLeft ? &left : &right;
  target_ = startFromLeft ? &right : &left;

  eigenvectorsResult_.point_ = *start_;
  eigenvectorsResult_.make();
  Eigenpairs const startPairs = eigenvectorsResult_.eigenpairs().back();
  inProgress_ = true;
  eigenvectorsResult_.point_ = *target_;
  eigenvectorsResult_.make();

  std::vector<std::uint64_t> indices;
  if (evIndex <= 1)
    indices.push_back(evIndex);
  else
    indices = {0, 1};
  for (std::uint64_t const i : indices) {
    if (direction == ManifoldDirection::Bidirectional) {
      setUps_.push_back(ManifoldSetUp<2>{*start_, startPairs, i, ManifoldDirection::Forward});
      setUps_.push_back(ManifoldSetUp<2>{*start_, startPairs, i, ManifoldDirection::Backward});
    } else {
      setUps_.push_back(ManifoldSetUp<2>{*start_, startPairs, i, direction});
    }
  }
}

void ConnectionVerifier<2>::make_continue() {
  if (debugging()) std::cerr << "ConnectionVerifier<2>::make_continue():\n";
  while (!setUps_.empty() && !connected_) {
    ManifoldSetUp<2> const setUp = setUps_.front();
    manifold_.clearOrbits();
    if (stepwise_) {
      Eigenpair<2> const& pair = setUp.eigenpairs[setUp.evIndex];
      std::cout << "\nEquilibrium: " << setUp.equilibrium << '\n'
                << "Eigenvalue: " << pair.eigenvalue.real << (pair.eigenvalue.imag < 0 ? " " : " +")
                << pair.eigenvalue.imag << "i\n"
                << "Eigenvector (right): " << pair.rightReal[0] << ' ' << pair.rightReal[1] << '\n'
                << "Manifold direction: " << setUp.direction << '\n';
    }
    manifold_.setEquilibrium(setUp.equilibrium);
    InvariantManifoldsBase<2>::makeManifold(setUp);
    setUps_.pop_front();
    if (stepwise_) break;
  }
  if (setUps_.empty() || connected_) inProgress_ = false;
}

void ConnectionVerifier<2>::makeManifold(DVec const& equilibrium, Eigenpairs const& eigenpairs,
                                         std::uint64_t evIndex, ManifoldDirection direction) {
  std::size_t const before = manifold_.orbitList().size();
  InvariantManifoldsBase<2>::makeManifold(equilibrium, eigenpairs, evIndex, direction);
  if (!connected_) connected_ = isConnectedToEquilibrium(manifold_.orbitList().size() - before);
}

bool ConnectionVerifier<2>::isConnectedToEquilibrium(unsigned long count) const {
  bool const debug = debugging();
  if (debug) std::cerr << "ConnectionVerifier<" << 2 << ">::isConnectedToEquilibrium(" << count << "):\n";
  bool connected = false;
  if (count > 0 && target_) {
    double const tolerance = std::max(config_.equilibriumPerturbation, config_.minNormIncrement);
    auto const& orbits = manifold_.orbitList();
    std::size_t const n = orbits.size();
    for (std::size_t k = 0; k < std::min<std::size_t>(count, n) && !connected; ++k) {
      auto const& orbit = orbits[n - 1 - k];
      if (orbit.empty()) continue;
      double const distance = VecMat::norm(*target_ - orbit.back());
      if (debug)
        std::cerr << "Distance between " << *target_ << " and " << orbit.back() << " is " << distance << '\n';
      connected = distance < tolerance;
    }
  }
  if (debug) std::cerr << (connected ? "CONNECTED\n" : "NOT CONNECTED\n");
  return connected;
}

void ConnectionVerifier<2>::showResultIfDebugging() const {
  if (Debug::debugging(OrbitsChannels::graphicalConnectionVerifier))
    std::cerr << (connected_ ? "CONNECTED" : "NOT CONNECTED") << " at " << workingShock_.oppState_ << '\n';
}

void ConnectionVerifier<2>::make() {
  // A stepwise series keeps the working shock of its first step: a fresh
  // copy would exchange start and target once the sense was changed.
  if (!inProgress_) {
    workingShock_ = boundShock_;
    make_init();
  }
  make_continue();
  if (inProgress_) return;
  showResultIfDebugging();
}

plenar::GeomObj ConnectionVerifier<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  if (connected_ || inProgress_ || stepwise_) return InvariantManifoldsBase<2>::stateSpaceGeomObj(space);
  manifold_.clear();
  return eigenvectorsResult_.geomObj(space);
}

void ConnectionVerifier<2>::drawnUnseen(plenar::Space const& space) const {
  if (pictureOf(space) == Picture::StateSpace && !(connected_ || inProgress_ || stepwise_)) manifold_.clear();
}
