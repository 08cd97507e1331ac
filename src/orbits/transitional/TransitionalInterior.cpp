/*
 * Walks the sample list, searching a connection for each open sample, and then writes or draws
 * what the list holds. The result of a search lives in the sample itself, so text, pictures and
 * stored copies all read the same list. The guess state is shared too: each success hands its
 * opposite state on to the next search.
 */
#include "orbits/transitional/TransitionalInterior.h"

#include <iostream>
#include <memory>

#include "helia/Debug.h"
#include "plenar/Point.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "orbits/OrbitsChannels.h"
#include "orbits/connections/StandaloneSSConnection.h"
#include "results/Table.h"
#include "results/StateSlots.h"

// The search object has to exist before it can be run: when the factory yields none for the point,
// the answer is false and nothing is computed.
bool TransitionalInterior<2>::hasSSConnection(Factory const& factory, TransMapPoint<2>& point, DVec const& guess) {
  if (!point.makeSSConnectionPtr(factory, guess)) return false;
  return point.makeConnection();
}

void TransitionalInterior<2>::make() {
  // The pictures drawn so far belong to the copies stored before.
  forgetPictures();
  bool const debug = Debug::debugging(OrbitsChannels::transitionalInterior);
  if (debug) std::cerr << "\nTransitionalInterior::make():\n";
  // g holds the last successful guess, and guess_ is set back to it before each search and after
  // the loop. With samples A, B, C where B fails and the walk continues, C starts from A's
  // opposite state, not from anything B left behind.
  DVec g = guess_;
  for (TransMapPoint<2>& point : points_) {
    if (point.isSettled()) continue;
    if (debug) std::cerr << "\n\trefState: " << point.refState_ << "\n\tguess: " << g << '\n';
    guess_ = g;
    StateSlots::wrote(guess_, "TransitionalInterior::make");
    if (hasSSConnection(point)) {
      g = point.oppState_;
      if (debug) std::cerr << "\tlastSuccesfullGuess: " << g << '\n';
    } else if (!continueAfterFailure) {
      break;
    }
  }
  guess_ = g;
  StateSlots::wrote(guess_, "TransitionalInterior::make");
}

// The copy refers to the same factory, list and guess rather than duplicating them, so these must
// outlive the table entry, and text written from it later lists the samples as they are then.
void TransitionalInterior<2>::store(bool keep) {
  if (keep) Table<GeomRepresentable>::store("Transitional Map", std::make_shared<TransitionalInterior<2>>(*this));
}

std::string const& TransitionalInterior<2>::name() const {
  static std::string const text = "Transitional Interior";
  return text;
}

void TransitionalInterior<2>::insert(std::ostream& os) const {
  if (outputStyle() != OutputStyle::Internal) return insertMatlab(os);
  std::size_t surface = 0;
  // The count comes before the points in the text, hence a pass of its own with the same test as
  // the one below. Kinds saddle-saddle, none, saddle to saddle-node, saddle-saddle give a size of
  // 2.
  for (TransMapPoint<2> const& p : points_) surface += p.kind_ == TransClassification::SaddleSaddle;
  os << name() << '\n' << "Surface size: " << surface << '\n' << "Surface Points:\n";
  for (TransMapPoint<2> const& p : points_)
    if (p.kind_ == TransClassification::SaddleSaddle) os << static_cast<ShockWave<2> const&>(p) << '\n';
}

// The plotting program relies on this column order: 1 and 2 the left state, 3 and 4 the right
// state, 5 the speed.
void insertTransitionalRow(std::ostream& os, TransMapPoint<2> const& point) {
  os << point.leftState() << ' ' << point.rightState() << ' ' << point.shockSpeed_ << '\n';
}

void TransitionalInterior<2>::insertMatlab(std::ostream& os) const {
  // Seventeen significant digits let a double be read back unchanged. The stream keeps this
  // precision afterwards.
  os.precision(17);
  os << "x = [\n";
  for (TransMapPoint<2> const& p : points_)
    if (p.isConnected()) insertTransitionalRow(os, p);
  os << "];\n";
  if (outputStyle() != OutputStyle::MatlabProgram) return;
  // The program draws the speed over columns 1 and 2, then over columns 3 and 4, each on a grid of
  // 100 by 100 nodes. griddata also fills hollows between the samples, so nodes outside their
  // outline are set to NaN, which surf leaves blank.
  os << "if exist('xb') == 1\nfor i=1:size(xb, 1)\n\tx=[x;xb{i}];\nend\nend\n"
     << "resol = 100;\n\n"
     << "bi = boundary(x(:, 1),x(:, 2),0.75);\n"
     << "[xi,yi] = meshgrid(linspace(min(x(:, 1)),max(x(:, 1)),resol), "
        "linspace(min(x(:, 2)),max(x(:, 2)),resol));  \n"
     << "[in, on] = inpolygon(xi,yi,x(bi, 1),x(bi, 2));\n\n"
     << "zi = griddata(x(:, 1),x(:, 2),x(:, 5),xi,yi);  \n"
     << "zi(~in) = NaN;\nsurf(xi,yi,zi);  \n"
     << "hold on;\n"
     << "[c,h] = contour(xi,yi,zi); \n"
     << "hold on;\n"
     << "clabel(c,h);\n\n"
     << "bci = boundary(x(:, 3),x(:, 4),0.75);\n"
     << "[xic,yic] = meshgrid(linspace(min(x(:, 3)),max(x(:, 3)),resol), "
        "linspace(min(x(:, 4)),max(x(:, 4)),resol));\n\n"
     << "[in, on] = inpolygon(xic,yic,x(bci, 3),x(bci, 4));\n\n"
     << "zic = griddata(x(:, 3),x(:, 4),x(:, 5),xic,yic);    \n"
     << "zic(~in) = NaN;\nsurf(xic,yic,zic);    \n"
     << "hold on;\n"
     << "[cc,h] = contour(xic,yic,zic);  \n"
     << "hold on;\n"
     << "clabel(cc,h);\n\n"
     << "title('Transitional Domain')";
}

plenar::GeomObj TransitionalInterior<2>::stateSpaceGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  auto const add = [&](DVec const& x, plenar::Color const& color) {
    plenar::Point p(space);
    p[0] = x[0];
    p[1] = x[1];
    p.color() = color;
    scene.add(p);
  };
  for (TransMapPoint<2> const& p : points_) {
    // This ends the loop instead of skipping the sample, so a settled sample behind an open one is
    // not drawn either.
    if (!p.isSettled()) break;
    switch (p.kind_) {
      case TransClassification::SaddleSaddle:
        add(p.oppState_, plenar::Color::DARKGREEN);
        add(p.refState_, plenar::Color::GREEN);
        break;
      case TransClassification::SaddleSaddleNode:
        add(p.oppState_, plenar::Color::ORANGERED);
        add(p.refState_, plenar::Color::ORANGE);
        break;
      case TransClassification::NoConnection:
        add(p.refState_, plenar::Color::RED);
        break;
    }
  }
  return scene;
}

plenar::GeomObj TransitionalInterior<2>::waveManifoldGeomObj(plenar::Space const& space) const {
  plenar::Scene scene(space);
  // The polyline needs its vertex count at construction, so the samples are gathered first. A
  // failed sample between two connected ones leaves no gap: the line joins its neighbours
  // directly.
  std::vector<TransMapPoint<2> const*> connected;
  for (TransMapPoint<2> const& p : points_) {
    if (!p.isSettled()) break;
    if (p.kind_ == TransClassification::SaddleSaddle) connected.push_back(&p);
  }
  if (connected.empty()) return scene;
  for (bool const opposite : {false, true}) {
    plenar::Polyline line(space, connected.size());
    for (std::size_t i = 0; i < connected.size(); ++i) {
      DVec const& x = opposite ? connected[i]->oppState_ : connected[i]->refState_;
      line[i][0] = x[0];
      line[i][1] = x[1];
      if (space.dim() > 2) line[i][2] = connected[i]->shockSpeed_;
    }
    line.color() = opposite ? plenar::Color::DARKGREEN : plenar::Color::GREEN;
    scene.add(line);
  }
  return scene;
}
