#pragma once

namespace corvenly {

class ChecklittlebollHit;

/// Turns two touching pieces of one kind and tier into the next piece of the chain. That appears where the later of the
/// two was, and the merge blast goes off where the other was. Two nukes stay as they are.
void Merge(ChecklittlebollHit& a, ChecklittlebollHit& b);

/// Takes a piece off the field; a bomb does not go off.
void Consume(ChecklittlebollHit& piece);

}  // namespace corvenly
