#pragma once
// Small pictures of the pet's outfits for the closet's tiles, each centred on (cx, cy) and about s
// pixels across. The numbered ones follow the outfit styles' own families (shape family x variant),
// so neighbouring styles look different.

#include "art/kit/Paint.h"

namespace art::ui::outfit {

/// Hair style n (from 0): silhouette n % 6, fringe (n / 6) % 4, length n / 24.
void hair(cairo_t* cr, double cx, double cy, double s, int n);
/// Hat style n (from 1): type (n - 1) % 10, variant (n - 1) / 10.
void hat(cairo_t* cr, double cx, double cy, double s, int n);
/// Glasses style n (from 1): lens shape (n - 1) % 10, variant (n - 1) / 10.
void glasses(cairo_t* cr, double cx, double cy, double s, int n);
/// Shirt style n (from 1): neckline (n - 1) % 5, cut (n - 1) / 5 % 4, pattern (n - 1) / 20.
void shirt(cairo_t* cr, double cx, double cy, double s, int n);
/// Top style n (from 1): type (n - 1) % 6, variant (n - 1) / 6.
void top(cairo_t* cr, double cx, double cy, double s, int n);
/// Footwear style n (from 1): type (n - 1) % 5, variant (n - 1) / 5.
void shoe(cairo_t* cr, double cx, double cy, double s, int n);

void eye(cairo_t* cr, double cx, double cy, double s);
void pants(cairo_t* cr, double cx, double cy, double s);
/// A romper with long (true) or short sleeves.
void romper(cairo_t* cr, double cx, double cy, double s, bool longSleeves);

}  // namespace art::ui::outfit
